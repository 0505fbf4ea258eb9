#pragma once
// The desktop companion of the heads-up display: an indicator for the mouse modifier, and
// Escape pressing the pause button.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class GameObject;
class UiKitButton;

class MacControlsUI : public Component {
 public:
  /// Shown while the mouse modifier is not in use.
  Ref<GameObject> normal;
  /// Shown while it is.
  Ref<GameObject> leftDown;
  Ref<UiKitButton> pauseButton;

  void update() override;

 private:
  bool warnedNoPause_ = false;
};

}  // namespace hp
