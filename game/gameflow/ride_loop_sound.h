#pragma once
// The rider's looping ride sound, which the run starts, pauses and stops.
#include "engine/core/object.h"

namespace hp {

class ScooterController;

void setRideLoopPlaying(const Ref<ScooterController>& rider, bool playing);

}  // namespace hp
