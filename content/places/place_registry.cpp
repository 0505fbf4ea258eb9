/*
 * Builds the place records afresh on each call; placeLevels() moves the level parts out of that
 * temporary list.
 */
#include "content/places/place_registry.h"

namespace hp::content {

std::vector<Place> allPlaces() { return {cityPlace(), beachPlace(), snowPlace()}; }

std::vector<XPLevels> placeLevels() {
  std::vector<XPLevels> levels;
  for (Place& place : allPlaces()) levels.push_back(std::move(place.level));
  return levels;
}

}  // namespace hp::content
