#pragma once
// Every place the game knows, in the order the menus list them: "City", the first launch's
// choice, first.
#include <vector>

#include "content/places/places.h"
#include "game/ride/records.h"

namespace hp::content {

std::vector<Place> allPlaces();

/// The game manager's records of every place.
std::vector<XPLevels> placeLevels();

}  // namespace hp::content
