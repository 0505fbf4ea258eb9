/*
 * Enabling subscribes the two door handlers to the hub's enter and exit events and remembers that
 * hub; disabling takes both off it again. The handlers themselves only write a log line.
 */
#include "game/stage/xp_door_enter.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "game/gameflow/xp_game_events.h"

namespace hp {

void XPDoorEnter::onEnable() {
  hub_ = XPGameEvents::instance;
  if (!hub_) {
    Debug::warning(gameObject().name() + ": no events hub to listen to for the doorway");
    return;
  }
  hub_->onDoorwayTriggerEnter.subscribe(this, &XPDoorEnter::DoorOpen);
  hub_->onDoorwayTriggerExit.subscribe(this, &XPDoorEnter::DoorClose);
}

void XPDoorEnter::onDisable() {
  // Null when enabling found no hub or the hub has since been destroyed, and then there is nothing
  // to unsubscribe from.
  if (XPGameEvents* hub = hub_.get()) {
    hub->onDoorwayTriggerEnter.unsubscribe(this, &XPDoorEnter::DoorOpen);
    hub->onDoorwayTriggerExit.unsubscribe(this, &XPDoorEnter::DoorClose);
  }
  hub_.reset();
}

void XPDoorEnter::DoorOpen() { Debug::log("door opening animation playing"); }

void XPDoorEnter::DoorClose() { Debug::log("door close animation playing"); }

}  // namespace hp
