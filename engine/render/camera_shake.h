#pragma once
// Camera shake for feedbacks: any number of shakes add up into one offset, each fading out over
// its duration. Deterministic: the wobble is a sum of sines of the shake's own age. A shake added
// while the player asked for reduced motion is smaller (engine/core/comfort.h), or left out.
#include <vector>

#include "engine/core/math.h"

namespace hp {

struct CameraShake {
  /// Peak displacement in world units.
  float amplitude = 0.2f;
  /// Wobbles per second.
  float frequency = 18.0f;
  float duration = 0.3f;
  /// Runs in unscaled time (keeps shaking while the game is paused).
  bool unscaledTime = false;
};

class CameraShaker {
 public:
  void add(const CameraShake& shake);
  void stopAll() { active_.clear(); }
  bool shaking() const { return !active_.empty(); }
  /// Ages every shake and returns the summed offset, in camera space.
  Vec3 advance(float deltaTime, float unscaledDeltaTime);
  /// The offset of the last advance.
  Vec3 offset() const { return offset_; }

 private:
  struct Running {
    CameraShake shake;
    float age = 0;
  };
  std::vector<Running> active_;
  Vec3 offset_{0};
};

/// Starts a shake on the current world's camera driver.
void shakeCamera(const CameraShake& shake);

}  // namespace hp
