#include "game/ride/ride_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace hp::ride_clock {

double referenceFrames() {
  const TimeState& time = World::current().time();
  // The frame time is capped as the scaled time is, so a stall does not count as many frames.
  return std::min(time.unscaledDeltaTime, time.maximumDeltaTime) * kReferenceFrameRate;
}

int referenceSteps() { return std::clamp(int(std::lround(referenceFrames())), 1, kMaxSteps); }

}  // namespace hp::ride_clock
