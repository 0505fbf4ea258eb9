#pragma once
// The controls and comfort screen, over whatever screen opened it (the pause panel, the main
// menu's settings): every action's two keys or two pad buttons (a tab for each), hold or toggle,
// game speed, motion, text size and rumble, a line that says what happened, reset and back.
//
// A slot is changed by pressing it and then the new key (or pad button): a key another action of
// the same moment holds is refused with a message naming that action, Backspace clears the slot
// (refused when it is the action's last), and five seconds without a press leave it as it was.
// Mouse buttons can be bound to the grab only, so that clicking another slot is never taken for
// a binding.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/binding.h"
#include "game/controls/control_settings.h"

namespace hp {
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace hp

namespace hp::content {

class ControlsScreen : public Component {
 public:
  static constexpr float kCaptureSeconds = 5.0f;

  /// The line that says what happened or what to press.
  Ref<Text> message;
  /// The layer to show and hide.
  Ref<GameObject> layer;
  /// Shows the pad's slots instead of the keyboard's.
  bool padTab = false;

  void open();
  void close();
  bool isOpen() const;

  /// Waits for the next press to go into this slot (0 or 1 of the tab shown).
  void capture(ActionGroup group, int action, int slot);
  bool capturing() const { return capturing_; }
  /// Puts a binding in the slot being captured, as a press would; the answer is shown.
  void offer(const InputBinding& binding);
  void resetKeys();
  void say(std::string text);

  /// What a slot button reads: the binding's label, "—" for an empty slot, "press…" while it waits.
  std::string slotText(ActionGroup group, int action, int slot) const;
  /// An action's name on the screen: the tricks it asks for, or what it does.
  static std::string actionLabel(ActionGroup group, int action);

  void update() override;
  void onDisable() override;

 private:
  void stopCapture();
  void listenForPress();

  bool capturing_ = false;
  ActionGroup group_ = ActionGroup::Ride;
  int action_ = 0;
  int slot_ = 0;
  float waited_ = 0;
  int armedFrame_ = -1;
};

/// Builds the screen under `root` (a canvas), hidden; "ControlsLayer" is its layer.
ControlsScreen& buildControlsScreen(Scene& scene, Transform& root);

/// A button that opens the screen, for the panels that lead to it.
void openControlsScreen();

}  // namespace hp::content
