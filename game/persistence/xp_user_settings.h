#pragma once
// The graphics switch: high graphics run at 60 frames per second, low at 30; the choice is kept
// under "graphics" (1 = high), shown by the toggle at start and applied to every run. Bound to
// the toggle's value-changed event in the scene.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace hp {

class XPUserSettings : public Component {
 public:
  bool isHighGraphics = false;
  Ref<Toggle> t;

  void start() override;
  void ToggleGraphics(bool value);

  /// The frame rate of the stored choice: 30 for low graphics, 60 otherwise.
  static int storedFrameRate();

 private:
  void showOnToggle();
};

}  // namespace hp
