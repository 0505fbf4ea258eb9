#pragma once
// The places the game scene can build. Each record's template builds the whole place with its
// origin at the bottom centre of the half-pipe (see half_pipe_shape.h for the layout); the
// camera rig is expected out on -X looking along +X into the pipe.
#include <string>
#include <vector>

#include "content/places/half_pipe_shape.h"
#include "game/ride/records.h"

namespace hp::content {

XPLevels cityPlace();
XPLevels beachPlace();
XPLevels snowPlace();

/// The half-pipe a place is built on: the mountain's is bigger than the standard one.
HalfPipeShape pipeShapeOf(const std::string& levelName);

/// Every place, "City" first.
std::vector<XPLevels> allPlaces();

}  // namespace hp::content
