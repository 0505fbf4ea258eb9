/*
 * Listens to the hub's doorway events between onEnable and onDisable and answers each with a timed
 * turn to openYaw or back to 0, keeping hub_ so that onDisable unsubscribes from the same hub.
 */
#include "content/places/swinging_door.h"

#include "engine/tween/tweens.h"
#include "game/gameflow/xp_game_events.h"

namespace hp::content {

void SwingingDoor::onEnable() {
  hub_ = XPGameEvents::instance;
  if (!hub_) return;  // the door's own listener reports a missing hub
  hub_->onDoorwayTriggerEnter.subscribe(this, &SwingingDoor::swingOpen);
  hub_->onDoorwayTriggerExit.subscribe(this, &SwingingDoor::swingShut);
}

void SwingingDoor::onDisable() {
  if (XPGameEvents* hub = hub_.get()) {
    hub->onDoorwayTriggerEnter.unsubscribe(this, &SwingingDoor::swingOpen);
    hub->onDoorwayTriggerExit.unsubscribe(this, &SwingingDoor::swingShut);
  }
  hub_.reset();
}

void SwingingDoor::swingOpen() { swingTo(openYaw); }

void SwingingDoor::swingShut() { swingTo(0.0f); }

void SwingingDoor::swingTo(float yaw) {
  // Stops a swing still under way, so that an opening and a shutting tween never pull at the
  // rotation together.
  Tweens::kill(transform());
  Tweens::rotateTo(transform(), {0, yaw, 0}, seconds).setEase(Ease::OutCubic);
}

}  // namespace hp::content
