#include "game/ride/count_rotations.h"

#include <cmath>

#include "engine/core/transform.h"

namespace hp {

void CountRotations::start() {
  startAngle = transform().localEulerAngles();
  lastAngle = startAngle;
}

void CountRotations::update() { sample(); }

void CountRotations::sample() {
  // The raw difference of two angles in [0, 360), not the shortest turn: a seam crossing adds
  // nearly a full turn by itself, and the streak threshold was tuned against exactly that.
  const Vec3 e = transform().localEulerAngles();
  angle_y += std::fabs(e.y - lastAngle.y);
  angle_z += std::fabs(e.z - lastAngle.z);
  lastAngle = e;
}

void CountRotations::ResetStuff() {
  angle_y = 0;
  angle_z = 0;
  lastAngle = startAngle;
}

}  // namespace hp
