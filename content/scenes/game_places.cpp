#include "content/scenes/game_places.h"

#include "content/scenes/stand_in_park.h"

namespace hp::content {

std::vector<XPLevels> gamePlaces() { return {standInPark("City")}; }

}  // namespace hp::content
