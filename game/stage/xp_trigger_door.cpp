/*
 * Both trigger callbacks forward the crossing to the events hub, whichever collider caused it;
 * without a hub the crossing is dropped with a warning.
 */
#include "game/stage/xp_trigger_door.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "game/gameflow/xp_game_events.h"

namespace hp {

namespace {
// Looked up for each crossing rather than kept, so a hub that appears later is still found.
XPGameEvents* hubFor(const Component& door) {
  XPGameEvents* hub = XPGameEvents::instance.get();
  if (!hub) Debug::warning(door.gameObject().name() + ": no events hub to announce the doorway to");
  return hub;
}
}  // namespace

void XPTriggerDoor::onTriggerEnter(Collider&) {
  if (XPGameEvents* hub = hubFor(*this)) hub->DoorwayTriggerEnter();
}

void XPTriggerDoor::onTriggerExit(Collider&) {
  if (XPGameEvents* hub = hubFor(*this)) hub->DoorwayTriggerExit();
}

}  // namespace hp
