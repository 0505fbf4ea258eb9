#include "game/replay/run_record.h"

#include <algorithm>
#include <cmath>

namespace hp {

namespace {

float quantise(float value, float steps) { return float(std::lround(double(value) * steps)) / steps; }

}  // namespace

RiderPose RiderPose::quantised(Vec3 position, Quat rotation, Trick trick) {
  RiderPose pose;
  for (int i = 0; i < 3; ++i) pose.position[i] = quantise(position[i], 1000.0f);
  // One sign for the same turn, so the file never holds two spellings of one rotation.
  if (rotation.w < 0) rotation = -rotation;
  pose.rotation = Quat(quantise(rotation.w, 1e5f), quantise(rotation.x, 1e5f), quantise(rotation.y, 1e5f),
                       quantise(rotation.z, 1e5f));
  pose.trick = trick;
  return pose;
}

std::int32_t RunRecord::scoreAt(std::int64_t frame) const {
  const auto after = std::upper_bound(scores.begin(), scores.end(), frame,
                                      [](std::int64_t f, const ScoreMark& mark) { return f < mark.frame; });
  return after == scores.begin() ? 0 : std::prev(after)->score;
}

}  // namespace hp
