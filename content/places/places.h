#pragma once
// The places the game scene can build, one file each. Each record's template builds the whole
// place with its origin at the bottom centre of the half-pipe (see half_pipe_shape.h for the
// layout); the camera rig is expected out on -X looking along +X into the pipe. The registry
// (place_registry.h) lists them all.
#include "content/places/half_pipe_shape.h"
#include "game/ride/records.h"

namespace hp::content {

struct Place {
  /// What the game manager builds the place from.
  XPLevels level;
  /// The half-pipe the place is built on.
  HalfPipeShape pipe;
};

Place cityPlace();
Place beachPlace();
Place snowPlace();

}  // namespace hp::content
