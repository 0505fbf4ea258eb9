/*
 * Forwards pointer callbacks to events, checking interactability afresh each time, so a press may
 * have no matching release.
 */
#include "engine/ui/button.h"

namespace hp {

void Button::onPointerDown(const PointerEvent&) {
  if (isInteractableNow()) onPressed.raise();
}

void Button::onPointerUp(const PointerEvent&) {
  if (isInteractableNow()) onReleased.raise();
}

void Button::onPointerClick(const PointerEvent&) {
  if (isInteractableNow()) onClick.raise();
}

}  // namespace hp
