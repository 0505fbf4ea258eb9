/*
 * Derives a control's state on demand from its own flags, its canvas groups, the pointer and the
 * keyboard focus, then tints a graphic to match. The state is not stored, so the tint changes only
 * when applyStateTint is called.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event_system.h"

namespace hp {

Color StateColors::forState(SelectionState state) const {
  switch (state) {
    case SelectionState::Normal: return normal;
    case SelectionState::Highlighted: return highlighted;
    case SelectionState::Pressed: return pressed;
    case SelectionState::Disabled: return disabled;
  }
  return normal;
}

bool Selectable::isInteractableNow() const {
  return interactable_ && isActiveAndEnabled() && groupStateOf(gameObject()).interactable;
}

SelectionState Selectable::state() const {
  // The order sets the priority: disabled wins over pressed, and pressed over highlighted. Pointer
  // hover and a shown focus look the same.
  if (!isInteractableNow()) return SelectionState::Disabled;
  if (const auto* events = gameObject().world().find<UiEventSystem>()) {
    if (events->pressedObject() == &gameObject()) return SelectionState::Pressed;
    if (events->hoveredObject() == &gameObject()) return SelectionState::Highlighted;
  }
  if (const auto* focus = gameObject().world().find<FocusNavigator>()) {
    if (focus->showing() && focus->focused() == &gameObject()) return SelectionState::Highlighted;
  }
  return SelectionState::Normal;
}

Graphic* Selectable::tintTarget() const {
  // The assigned target wins; otherwise the graphic on the same object is used, and with neither
  // no tint is set.
  if (Graphic* target = targetGraphic.get()) return target;
  return gameObject().getComponent<Graphic>();
}

void Selectable::applyStateTint() {
  if (Graphic* target = tintTarget()) target->setStateTint(colors.forState(state()));
}

void Selectable::onDisable() {
  // White is the neutral factor, so the graphic returns to its authored colour instead of keeping
  // the last state's tint.
  if (Graphic* target = tintTarget()) target->setStateTint(Color::white());
}

}  // namespace hp
