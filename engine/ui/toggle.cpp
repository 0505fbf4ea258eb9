/*
 * Holds an on/off value and mirrors it in the check graphic, which is updated before listeners
 * hear of a change; setting the value it already has raises nothing.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace hp {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  showCheck();
  onValueChanged.raise(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showCheck();
}

void Toggle::start() { showCheck(); }

void Toggle::onPointerClick(const PointerEvent&) {
  if (isInteractableNow()) setIsOn(!isOn_);
}

void Toggle::showCheck() {
  if (Graphic* check = checkGraphic.get()) check->setEnabled(isOn_);
}

}  // namespace hp
