#include "engine/tween/path_tween.h"

#include <algorithm>

#include "engine/core/debug.h"

namespace hp {

namespace {

constexpr int kSamplesPerSegment = 16;

Vec3 catmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

/// The path as a polyline; `marks` receives the sample index of every input point.
std::vector<Vec3> sample(const std::vector<Vec3>& points, PathType type, std::vector<std::size_t>* marks) {
  std::vector<Vec3> out;
  if (points.empty()) return out;
  out.push_back(points[0]);
  if (marks) marks->push_back(0);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (type == PathType::Linear) {
      out.push_back(points[i + 1]);
    } else {
      // The ends are mirrored so the curve starts and stops heading along its first and last legs.
      const Vec3 p0 = i == 0 ? 2.0f * points[0] - points[1] : points[i - 1];
      const Vec3 p3 = i + 2 < points.size() ? points[i + 2] : 2.0f * points[i + 1] - points[i];
      for (int s = 1; s <= kSamplesPerSegment; ++s) {
        out.push_back(catmullRom(p0, points[i], points[i + 1], p3, float(s) / kSamplesPerSegment));
      }
    }
    if (marks) marks->push_back(out.size() - 1);
  }
  return out;
}

}  // namespace

float pathLength(const std::vector<Vec3>& points, PathType type) {
  const std::vector<Vec3> polyline = sample(points, type, nullptr);
  float total = 0.0f;
  for (std::size_t i = 1; i < polyline.size(); ++i) total += glm::length(polyline[i] - polyline[i - 1]);
  return total;
}

PathTween::PathTween(Transform& transform, std::vector<Vec3> waypoints, PathOptions options)
    : TransformTween(transform), waypoints_(std::move(waypoints)), options_(options) {
  if (waypoints_.empty()) Debug::warning("A path tween was given no waypoints; the object stays where it is");
}

void PathTween::captureStart() {
  std::vector<Vec3> points;
  points.reserve(waypoints_.size() + 1);
  points.push_back(options_.space == TweenSpace::World ? transform().position() : transform().localPosition());
  points.insert(points.end(), waypoints_.begin(), waypoints_.end());
  std::vector<std::size_t> marks;
  samples_ = sample(points, options_.type, &marks);
  cumulative_.assign(samples_.size(), 0.0f);
  for (std::size_t i = 1; i < samples_.size(); ++i) {
    cumulative_[i] = cumulative_[i - 1] + glm::length(samples_[i] - samples_[i - 1]);
  }
  waypointDistances_.clear();
  for (std::size_t i = 1; i < marks.size(); ++i) waypointDistances_.push_back(cumulative_[marks[i]]);
  lastDistance_ = kBeforeStart;
  lastLoop_ = loopIndex();
}

Vec3 PathTween::pointAt(float distance, Vec3* direction) const {
  if (samples_.size() < 2) return samples_.empty() ? Vec3(0) : samples_[0];
  const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
  std::size_t i = std::size_t(std::max<std::ptrdiff_t>(1, it - cumulative_.begin()));
  i = std::min(i, samples_.size() - 1);
  // Zero-length pieces (repeated waypoints) are skipped so the heading stays defined.
  while (i + 1 < samples_.size() && cumulative_[i] <= cumulative_[i - 1]) ++i;
  const float piece = cumulative_[i] - cumulative_[i - 1];
  const float t = piece > 0.0f ? clamp01((distance - cumulative_[i - 1]) / piece) : 1.0f;
  if (direction) *direction = samples_[i] - samples_[i - 1];
  return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * t;
}

void PathTween::apply(float eased, float) {
  if (samples_.empty()) return;
  const float distance = length() * eased;
  Vec3 direction(0);
  const Vec3 p = pointAt(distance, &direction);
  if (options_.space == TweenSpace::World) {
    transform().setPosition(p);
  } else {
    transform().setLocalPosition(p);
  }
  if (options_.orientToPath && glm::length(direction) > 1e-6f) {
    const Quat facing = lookRotation(direction);
    if (options_.space == TweenSpace::World) {
      transform().setRotation(facing);
    } else {
      transform().setLocalRotation(facing);
    }
  }
  announceWaypoints(distance);
}

void PathTween::announce(float from, float to) {
  // `from` is where the object was (already announced), `to` where it is now.
  const auto callback = onWaypoint_;
  if (to > from) {
    for (std::size_t i = 0; i < waypointDistances_.size(); ++i) {
      if (waypointDistances_[i] > from && waypointDistances_[i] <= to) callback(int(i));
    }
  } else if (to < from) {
    for (std::size_t i = waypointDistances_.size(); i-- > 0;) {
      if (waypointDistances_[i] < from && waypointDistances_[i] >= to) callback(int(i));
    }
  }
}

void PathTween::announceWaypoints(float distance) {
  const float from = lastDistance_;
  const float fromLoop = lastLoop_;
  lastLoop_ = loopIndex();
  // Put back at the start (restart, a sequence rewinding): a jump, not a journey. The sentinel
  // below the start lets the next step announce a waypoint that sits on the start itself.
  if (position() <= 0.0f && !playingBackwards()) {
    lastDistance_ = kBeforeStart;
    return;
  }
  lastDistance_ = distance;
  if (!onWaypoint_) return;
  const bool wrapped = loopType() == LoopType::Restart && loopIndex() != fromLoop && from != kBeforeStart;
  if (!wrapped) {
    announce(from, distance);
    return;
  }
  // A new play of a restarting loop: the rest of the old one, a jump back to its beginning (or its
  // end when playing backwards), then the way to here.
  if (loopIndex() > fromLoop) {
    announce(from, length());
    announce(kBeforeStart, distance);
  } else {
    announce(from, 0.0f);
    announce(length() - kBeforeStart, distance);
  }
}

}  // namespace hp
