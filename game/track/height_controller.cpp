/*
 * Each frame fills in whichever end waypoint is still missing, and the two step methods hand both
 * waypoints to the same stepping function with opposite direction flags.
 */
#include "game/track/height_controller.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "game/track/waypoint_height_step.h"

namespace hp {

void HeightController::update() {
  // The search repeats each frame while the reference is null, so a waypoint that appears later is
  // still picked up.
  if (!wpOne) wpOne = World::current().findObject("Waypoint 0");
  if (!wpTwo) wpTwo = World::current().findObject("Waypoint 10");
}

// Both are required: with only one found, neither is stepped.
bool HeightController::waypointsReady() const {
  if (wpOne && wpTwo) return true;
  Debug::warning(name() + ": no waypoints \"Waypoint 0\" and \"Waypoint 10\" to step");
  return false;
}

void HeightController::IncreaseHeight() {
  Debug::log("INceSE HIGHT CALLED");
  if (!waypointsReady()) return;
  stepWaypointHeights(wpOne->transform(), wpTwo->transform(), currentPlayerStats, incrementOfHeight, true);
}

void HeightController::DecreaseHeight() {
  Debug::log("Decrease HIGHT CALLED");
  if (!waypointsReady()) return;
  stepWaypointHeights(wpOne->transform(), wpTwo->transform(), currentPlayerStats, incrementOfHeight, false);
}

}  // namespace hp
