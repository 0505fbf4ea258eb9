#include "engine/spline/spline_follower.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace hp {

namespace {
// Far more travel than this in one frame is a content or timing fault, not a ride.
constexpr int kMaxLegsPerAdvance = 64;
}  // namespace

void SplineFollower::start() {
  if (spline_) place();
}

void SplineFollower::update() {
  if (autoAdvance) advance(Time::deltaTime());
}

void SplineFollower::setDistance(float distance) {
  Spline* s = spline_.get();
  distance_ = s ? s->normalise(distance) : distance;
  if (s) place();
}

void SplineFollower::place() {
  Spline* s = spline_.get();
  if (!s || s->controlPointCount() == 0) return;
  transform().setPosition(s->positionAt(distance_));
  if (orient) transform().setRotation(lookRotation(s->tangentAt(distance_), upVector));
}

void SplineFollower::collect(Spline& spline, float from, float to, bool forward, bool includeFrom,
                             std::vector<Passed>& out) const {
  const float total = spline.length();
  const std::vector<float>& distances = spline.controlPointDistances();
  const std::size_t count = distances.size();
  auto passed = [&](float at) {
    if (forward) return (at > from || (includeFrom && at == from)) && at <= to;
    return (at < from || (includeFrom && at == from)) && at >= to;
  };
  // On a closed spline the first point is also the end of the last stretch.
  auto distanceFor = [&](std::size_t i) {
    const float d = distances[i];
    return (spline.closed() && i == 0 && forward && to >= total) ? total : d;
  };
  if (forward) {
    for (std::size_t i = 0; i < count; ++i) {
      if (passed(distanceFor(i))) out.push_back({i, forward});
    }
  } else {
    for (std::size_t i = count; i-- > 0;) {
      if (passed(distanceFor(i))) out.push_back({i, forward});
    }
  }
}

void SplineFollower::advance(float deltaTime) {
  Spline* s = spline_.get();
  if (!s) return;
  const float total = s->length();
  if (total <= 0.0f) return;

  float travel = speed * deltaTime;
  if (!std::isfinite(travel)) {
    Debug::warning(gameObject().name() + " was asked to travel a non-finite distance; it stays where it is");
    return;
  }
  bool forward = (direction == SplineDirection::Forward) == (travel >= 0.0f);
  float remaining = std::fabs(travel);
  float d = s->normalise(distance_);
  std::vector<Passed> passed;

  for (int leg = 0; remaining > 0.0f; ++leg) {
    if (leg == kMaxLegsPerAdvance) {
      Debug::warning(gameObject().name() + " travelled more than " + std::to_string(kMaxLegsPerAdvance) +
                     " lengths of its spline in one step; the rest of the step is dropped");
      break;
    }
    const float target = forward ? d + remaining : d - remaining;
    if (target < total && target > 0.0f) {
      collect(*s, d, target, forward, false, passed);
      d = target;
      break;
    }
    const float end = forward ? total : 0.0f;
    collect(*s, d, end, forward, false, passed);
    remaining -= std::fabs(end - d);
    d = end;
    if (remaining <= 0.0f) break;
    if (endBehaviour == SplineEndBehaviour::Clamp) break;
    if (endBehaviour == SplineEndBehaviour::PingPong) {
      forward = !forward;
      continue;
    }
    // Loop: round the curve when closed; an open spline jumps to its other end, which counts
    // as reaching the point there.
    d = forward ? 0.0f : total;
    if (!s->closed()) collect(*s, d, d, forward, true, passed);
  }

  distance_ = s->closed() && d >= total ? 0.0f : d;
  place();

  // The direction setting that means travelling along (or against) the spline, given the sign
  // of the speed.
  auto setting = [positive = travel >= 0.0f](bool alongSpline) {
    return alongSpline == positive ? SplineDirection::Forward : SplineDirection::Backward;
  };
  // A handler may swap or clear the spline; the rest of the points then no longer apply.
  for (const Passed& p : passed) {
    if (spline_.get() != s) break;
    GameObject* point = s->controlPoint(p.point);
    if (!point) continue;
    direction = setting(p.alongSpline);
    controlPointReached.raise(*point);
  }
  direction = setting(forward);
}

}  // namespace hp
