#pragma once
// Sums the degrees the rider turned about its local up (spins) and forward (flips) axes since
// the last landing; the streak rule compares the sums with one full turn.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hp {

class CountRotations : public Component {
 public:
  float angle_y = 0;
  float angle_z = 0;
  Vec3 lastAngle{0, 0, 0};
  Vec3 startAngle{0, 0, 0};

  void start() override;
  void update() override;
  /// Adds the turn since the last measure now. The rider calls it between the steps of a frame
  /// longer than 1/60 s, so a turn crossing the 0/360 seam is counted as it is at 60 frames a
  /// second.
  void sample();
  /// Clears the sums and measures the next frame from the first frame's angles.
  void ResetStuff();
};

}  // namespace hp
