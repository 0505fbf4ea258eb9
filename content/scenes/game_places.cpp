/*
 * Passes the full place list through, unfiltered and in order.
 */
#include "content/scenes/game_places.h"

#include "content/places/places.h"

namespace hp::content {

std::vector<XPLevels> gamePlaces() { return allPlaces(); }

}  // namespace hp::content
