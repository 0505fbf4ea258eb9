#pragma once
// Carries its object along a Spline: speed in units per second, forward or backward, turned
// to face along the curve. Every control point passed is announced, in the order passed.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/spline/spline.h"

namespace hp {

enum class SplineDirection { Forward, Backward };

enum class SplineEndBehaviour {
  Clamp,     // stops at the end
  Loop,      // carries on from the other end (round the curve when it is closed)
  PingPong,  // turns round and goes back
};

class SplineFollower : public Component {
 public:
  float speed = 0;
  SplineDirection direction = SplineDirection::Forward;
  SplineEndBehaviour endBehaviour = SplineEndBehaviour::Clamp;
  /// The follower's own advance by speed × frame time every frame. Owners that decide when it
  /// moves turn this off and call advance() themselves.
  bool autoAdvance = true;
  /// Turn the object to face along the spline's own direction (also when travelling backward).
  bool orient = true;
  /// World direction the object's up is kept close to.
  Vec3 upVector = axes::up;

  /// Raised with each control point passed during an advance, in the order passed. While a
  /// handler runs, `direction` is the direction of travel at that point.
  Event<GameObject&> controlPointReached;

  Spline* spline() const { return spline_.get(); }
  void setSpline(Spline* spline) { spline_ = Ref<Spline>(spline); }
  /// Distance along the spline.
  float distance() const { return distance_; }
  /// Jumps to `distance` (nothing is announced) and places the object there.
  void setDistance(float distance);

  /// Travels speed × `deltaTime` in the current direction and announces the points passed.
  /// Does nothing without a spline.
  void advance(float deltaTime);
  /// Puts the object at the current distance, facing along the curve.
  void place();

  void start() override;
  void update() override;

 private:
  struct Passed {
    std::size_t point;
    bool alongSpline;  // travelling towards the spline's end
  };
  void collect(Spline& spline, float from, float to, bool forward, bool includeFrom, std::vector<Passed>& out) const;

  Ref<Spline> spline_;
  float distance_ = 0;
};

}  // namespace hp
