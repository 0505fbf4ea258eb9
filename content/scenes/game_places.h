#pragma once
// The places the game scene can build.
#include <vector>

#include "game/ride/records.h"

namespace hp::content {

std::vector<XPLevels> gamePlaces();

}  // namespace hp::content
