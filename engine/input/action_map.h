#pragma once
// Named actions and what each is bound to: two keyboard slots (keys or mouse buttons) and two pad
// slots. No two actions of one map that can act at the same moment share a binding, so a press
// always means one thing: each action says when it acts (`when`, a set of the game's own
// moments), and two actions that never act at once (riding again once a run is over, the grab
// while riding) may share a button. Actions that never act with these at all (moving through
// menus) live in maps of their own.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/binding.h"

namespace hp {

class InputSystem;

inline constexpr int kKeyboardSlots = 2;
inline constexpr int kPadSlots = 2;
inline constexpr int kBindingSlots = kKeyboardSlots + kPadSlots;

using BindingSlots = std::array<InputBinding, kBindingSlots>;

/// Slots 0 and 1 take keys and mouse buttons, 2 and 3 pad buttons.
constexpr bool isPadSlot(int slot) { return slot >= kKeyboardSlots; }

struct ActionDefinition {
  /// The name saves and timelines use ("TRICK_UP").
  std::string id;
  /// What the controls screen calls it ("Flip / No footer").
  std::string label;
  BindingSlots defaults;
  /// The moments it acts in, as bits the game defines; actions whose moments meet cannot share
  /// a binding. Every moment by default.
  unsigned when = ~0u;
};

/// The answer to a change of bindings: refused ones say why, in words for the player.
struct BindOutcome {
  bool ok = true;
  std::string message;
  /// The action already holding the binding, when that is why it was refused.
  int conflict = -1;
};

class ActionMap {
 public:
  ActionMap() = default;
  /// Every action starts on its defaults.
  explicit ActionMap(std::vector<ActionDefinition> actions);

  int size() const { return static_cast<int>(actions_.size()); }
  const ActionDefinition& definition(int action) const { return actions_.at(std::size_t(action)); }
  std::optional<int> find(std::string_view id) const;

  const BindingSlots& bindings(int action) const { return bindings_.at(std::size_t(action)); }
  /// The action holding `binding` in any slot, if one does (the first, where several share it).
  std::optional<int> actionBoundTo(const InputBinding& binding) const;
  /// An action other than `action` holding `binding` that acts at the same moments, if any.
  std::optional<int> clashWith(int action, const InputBinding& binding) const;

  /// Puts `binding` in a slot. Refused: a pad button in a keyboard slot or the other way round,
  /// and a binding another action holds (the message names that action). Binding what the slot
  /// already holds, or what the action's other slot holds, changes nothing and is fine.
  BindOutcome bind(int action, int slot, const InputBinding& binding);
  /// Empties a slot. Refused when it would leave the action with nothing on that device.
  BindOutcome clear(int action, int slot);
  void resetToDefaults();
  bool isDefault() const;

  bool held(int action, const InputSystem& input) const;
  bool pressed(int action, const InputSystem& input) const;
  bool released(int action, const InputSystem& input) const;
  /// Like held/pressed, counting only the keyboard slots or only the pad slots.
  bool heldOn(int action, bool pad, const InputSystem& input) const;
  bool pressedOn(int action, bool pad, const InputSystem& input) const;

  /// One action's slots as text, "key:W key:UpArrow pad:DpadUp pad:StickUp" ("-" for an empty
  /// slot), as saves and timelines keep them.
  std::string formatSlots(int action) const;
  /// Sets an action from such a text; every slot must be valid for its device and free of the
  /// other actions' bindings, otherwise nothing changes and the answer says why.
  BindOutcome setSlots(int action, std::string_view text);
  /// Sets an action's slots as they are, even where another action shares one (loading a save
  /// or a replay, which sort that out once every action is in).
  void assign(int action, const BindingSlots& slots);
  /// Two actions sharing a binding, the first such pair, if any.
  std::optional<std::pair<int, int>> firstShared() const;
  /// Checks a text as setSlots would, without changing anything.
  static std::optional<BindingSlots> parseSlots(std::string_view text, std::string* error);

 private:
  BindOutcome refusedBy(int other, const InputBinding& binding) const;

  std::vector<ActionDefinition> actions_;
  std::vector<BindingSlots> bindings_;
};

}  // namespace hp
