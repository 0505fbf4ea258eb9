/*
 * Registers itself as the current hub and passes each call on to the listeners of the matching
 * event, logging landings as well.
 */
#include "game/gameflow/xp_game_events.h"

#include <string>

#include "engine/core/debug.h"

namespace hp {

// Listeners stay with the hub they joined; this moves only `instance`.
void XPGameEvents::awake() { instance = this; }

void XPGameEvents::DoorwayTriggerEnter() { onDoorwayTriggerEnter.raise(); }

void XPGameEvents::DoorwayTriggerExit() { onDoorwayTriggerExit.raise(); }

void XPGameEvents::ItemSelectedInMenu(bool isUnlocked) { onItemSelectedInMenu.raise(isUnlocked); }

void XPGameEvents::PlayerLanded(bool success) {
  Debug::log(std::string("Lander event ") + (success ? "True" : "False"));
  onPlayerLanded.raise(success);
}

}  // namespace hp
