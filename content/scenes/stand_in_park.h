#pragma once
// A plain concrete half-pipe the game scene rides until the authored places are there: the
// track with its control points, a ramp with its collider, a height table, ground and a sun.
#include "game/ride/records.h"

namespace hp::content {

XPLevels standInPark(const std::string& name = "City");

}  // namespace hp::content
