#pragma once
// Moving through menus and panels without a pointer: up, down, left, right, press and back, each
// an action the player may rebind (on keys and on a pad). The focus navigation of the UI and the
// dialogs read them; held directions repeat, in real time, so a paused game can be navigated.
#include <array>
#include <optional>

#include "engine/core/system.h"
#include "engine/input/action_map.h"

namespace hp {

class World;

enum class NavCommand { Up, Down, Left, Right, Submit, Cancel, Count };

inline constexpr int kNavCommandCount = static_cast<int>(NavCommand::Count);

class NavigationActions : public System {
 public:
  /// A held direction repeats after this long, then every kRepeatEvery seconds.
  static constexpr float kRepeatAfter = 0.4f;
  static constexpr float kRepeatEvery = 0.12f;

  explicit NavigationActions(World& world);

  /// "MENU_UP" ... "MENU_BACK", the ids the bindings are stored under.
  static const char* id(NavCommand command);
  /// The built-in bindings: arrows and W A S D, Enter and Space, Escape; the d-pad and the left
  /// stick, south to press and east to go back.
  static std::vector<ActionDefinition> definitions();

  ActionMap& map() { return map_; }
  const ActionMap& map() const { return map_; }

  /// Went down this frame; a held direction also fires on each repeat.
  bool fired(NavCommand command) const { return fired_[std::size_t(command)]; }
  /// The command a binding means, if any (dialogs drawn by the platform ask this).
  std::optional<NavCommand> commandOf(const InputBinding& binding) const;

  void onPhase(FramePhase phase) override;

 private:
  World& world_;
  ActionMap map_;
  std::array<bool, kNavCommandCount> fired_{};
  std::array<float, kNavCommandCount> heldFor_{};
  std::array<float, kNavCommandCount> nextRepeat_{};
};

}  // namespace hp
