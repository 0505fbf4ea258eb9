#pragma once
// The trick controls: on the desktop the key hints, one row per trick the input can ask for,
// with the mouse-modifier indicator; on touch the trick buttons, named after their tricks as the
// rider controller reads them. Rows and buttons of locked tricks are hidden by the unlock
// manager, which gets one record per unlockable trick over its hint and its button.
#include <vector>

namespace hp {
class GameObject;
class Scene;
class Text;
class Transform;
class UiKitButton;
class XPUnlockManager;
}  // namespace hp

namespace hp::content {

struct ControlsSetup {
  bool touch = false;
  XPUnlockManager* unlocks = nullptr;
};

struct TrickControls {
  GameObject* desktop = nullptr;
  GameObject* touch = nullptr;
  /// The hint that the grabs need the left mouse button (or the left thumb), shown once one is
  /// owned.
  Text* leftButtonInfo = nullptr;
  /// The touch buttons, whose presses the heads-up display records.
  std::vector<UiKitButton*> buttons;
  /// The control the tutorial points at: the flip's key hint, or its button on touch.
  GameObject* flipControl = nullptr;
};

TrickControls buildTrickControls(Scene& scene, Transform& root, const ControlsSetup& setup);

}  // namespace hp::content
