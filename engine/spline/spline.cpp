/*
 * Turns the control points into a polyline of samples with running distances, and answers queries
 * by interpolating between neighbouring samples. Each distance query first calls refresh, directly
 * or through normalise and length, which drops destroyed points, compares positions with the
 * cached ones and rebuilds if anything changed. Editing the list or the closed flag only marks the
 * curve dirty, so several edits cost one rebuild. The sample, tangent and distance arrays share
 * one index and are always refilled together.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/transform.h"

namespace hp {

namespace {

// Chords per segment: an open spline of 5 points has 4 segments and so 4 * 32 + 1 = 129 samples.
// Lengths are sums of these chords, so a lower value cuts corners and shortens the measured curve.
constexpr int kSamplesPerSegment = 32;

/// Knot spacing of the centripetal form: the square root of the distance between points. A
/// floor keeps repeated points from dividing by zero.
float knotStep(const Vec3& a, const Vec3& b) { return std::sqrt(std::max(glm::length(b - a), 1e-4f)); }

// Evaluates the piece between p1 (u = 0) and p2 (u = 1); p0 and p3 only shape it. Three rounds of
// linear blending over the knots reduce four points to three, then two, then one.
Vec3 centripetal(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
  const float t0 = 0.0f;
  const float t1 = t0 + knotStep(p0, p1);
  const float t2 = t1 + knotStep(p1, p2);
  const float t3 = t2 + knotStep(p2, p3);
  const float t = t1 + (t2 - t1) * u;
  const Vec3 a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1;
  const Vec3 a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2;
  const Vec3 a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3;
  const Vec3 b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
  const Vec3 b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
  return (t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2;
}

}  // namespace

void Spline::setClosed(bool closed) {
  closed_ = closed;
  dirty_ = true;
}

void Spline::setControlPoints(const std::vector<GameObject*>& points) {
  points_.clear();
  for (GameObject* point : points) {
    if (!point) {
      Debug::warning("Spline " + name() + " was given an empty control point; it is left out");
      continue;
    }
    points_.emplace_back(point);
  }
  dirty_ = true;
}

void Spline::useChildrenAsControlPoints() {
  std::vector<GameObject*> points;
  for (Transform* child : transform().children()) points.push_back(&child->gameObject());
  setControlPoints(points);
}

// Does not refresh, so indices can shift once a later query removes destroyed points.
GameObject* Spline::controlPoint(std::size_t index) const {
  return index < points_.size() ? points_[index].get() : nullptr;
}

void Spline::refresh() {
  const std::size_t before = points_.size();
  // Must come before the position check below, which dereferences every remaining point.
  std::erase_if(points_, [](const Ref<GameObject>& p) { return !p; });
  if (points_.size() != before) {
    Debug::warning("Spline " + name() + " lost " + std::to_string(before - points_.size()) +
                   " destroyed control point(s); the curve now runs through the remaining " +
                   std::to_string(points_.size()));
    dirty_ = true;
  }
  if (!dirty_) {
    for (std::size_t i = 0; i < points_.size(); ++i) {
      // While the curve is not dirty there is one cached position per point, in the same order, so
      // the index fits both lists. The comparison is exact, and the slightest move triggers a
      // rebuild.
      if (points_[i]->transform().position() != cachedPositions_[i]) {
        dirty_ = true;
        break;
      }
    }
  }
  if (dirty_) rebuild();
}

void Spline::rebuild() {
  dirty_ = false;
  cachedPositions_.clear();
  for (const auto& p : points_) cachedPositions_.push_back(p->transform().position());
  samples_.clear();
  sampleTangents_.clear();
  sampleDistances_.clear();
  pointDistances_.clear();
  const std::vector<Vec3>& pts = cachedPositions_;
  const std::size_t n = pts.size();
  if (n == 0) return;

  samples_.push_back(pts[0]);
  pointDistances_.push_back(0.0f);
  // A closed spline has one more segment, from the last point back to the first. A single point
  // has none and leaves one sample.
  const std::size_t segments = n < 2 ? 0 : (closed_ ? n : n - 1);
  auto at = [&](std::ptrdiff_t i) -> Vec3 {
    // The double modulo wraps negative indices too: with 4 points, -1 becomes (-1 + 4) % 4 = 3.
    if (closed_) return pts[std::size_t((i % std::ptrdiff_t(n) + std::ptrdiff_t(n)) % std::ptrdiff_t(n))];
    // Open ends continue straight on, so the curve leaves its first point heading for the second.
    if (i < 0) return 2.0f * pts[0] - pts[1];
    if (i >= std::ptrdiff_t(n)) return 2.0f * pts[n - 1] - pts[n - 2];
    return pts[std::size_t(i)];
  };
  // Sample index of each control point: 0, 32, 64 and so on.
  std::vector<std::size_t> pointSample{0};
  for (std::size_t s = 0; s < segments; ++s) {
    const auto i = std::ptrdiff_t(s);
    const Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      // k starts at 1 because the previous segment already stored the shared point. The last
      // sample is p2 itself rather than a computed value, so the curve meets its control points
      // without rounding error.
      samples_.push_back(k == kSamplesPerSegment ? p2 : centripetal(p0, p1, p2, p3, float(k) / kSamplesPerSegment));
    }
    pointSample.push_back(samples_.size() - 1);
  }

  sampleDistances_.assign(samples_.size(), 0.0f);
  for (std::size_t i = 1; i < samples_.size(); ++i) {
    sampleDistances_[i] = sampleDistances_[i - 1] + glm::length(samples_[i] - samples_[i - 1]);
  }
  // Point i sits at the end of segment i - 1; for a closed spline the last entry is the return
  // to the first point, which stays at distance 0.
  for (std::size_t i = 1; i < n; ++i) pointDistances_.push_back(sampleDistances_[pointSample[i]]);

  sampleTangents_.assign(samples_.size(), axes::forward);
  const std::size_t last = samples_.size() - 1;
  for (std::size_t i = 0; i < samples_.size() && last > 0; ++i) {
    Vec3 d;
    // The first and last samples of a closed curve are the same place, so both take the direction
    // across the seam. A follower then does not snap round when it wraps.
    if (closed_ && (i == 0 || i == last)) {
      d = samples_[1] - samples_[last - 1];
    } else {
      d = samples_[std::min(i + 1, last)] - samples_[i == 0 ? 0 : i - 1];
    }
    // Where neighbouring samples coincide there is no direction to take, so the previous tangent
    // carries on; the first sample keeps the forward default.
    if (glm::length(d) > 1e-7f) {
      sampleTangents_[i] = glm::normalize(d);
    } else if (i > 0) {
      sampleTangents_[i] = sampleTangents_[i - 1];
    }
  }
}

float Spline::length() {
  refresh();
  return sampleDistances_.empty() ? 0.0f : sampleDistances_.back();
}

float Spline::distanceOf(std::size_t index) {
  refresh();
  if (index >= pointDistances_.size()) {
    Debug::warning("Spline " + name() + " has no control point " + std::to_string(index) + "; using distance 0");
    return 0.0f;
  }
  return pointDistances_[index];
}

// The reference is to a member that the next rebuild refills, so copy the values if they must
// outlast a change to the spline.
const std::vector<float>& Spline::controlPointDistances() {
  refresh();
  return pointDistances_;
}

// On a closed spline of length 10, 23 becomes 3 and -3 becomes 7; an open one gives 10 and 0.
// Non-finite input and a curve without length give 0.
float Spline::normalise(float distance) {
  const float total = length();
  if (total <= 0.0f || !std::isfinite(distance)) return 0.0f;
  if (closed_) {
    float wrapped = std::fmod(distance, total);
    if (wrapped < 0.0f) wrapped += total;
    return wrapped;
  }
  return std::clamp(distance, 0.0f, total);
}

// Needs at least two samples, or the clamp's bounds would cross; callers return early otherwise.
// The minimum of 1 ensures a sample before the result, even at distance 0.
std::size_t Spline::sampleIndexAt(float distance) const {
  // The first sample at or beyond `distance`, at least 1.
  const auto it = std::lower_bound(sampleDistances_.begin(), sampleDistances_.end(), distance);
  const auto i = std::size_t(it - sampleDistances_.begin());
  return std::clamp<std::size_t>(i, 1, samples_.size() - 1);
}

Vec3 Spline::positionAt(float distance) {
  // Has to run before samples_ is read, because it is also what refreshes the curve.
  distance = normalise(distance);
  if (samples_.empty()) return transform().position();
  if (samples_.size() == 1) return samples_[0];
  const std::size_t i = sampleIndexAt(distance);
  const float piece = sampleDistances_[i] - sampleDistances_[i - 1];
  // With sample distances 0, 1 and 3, a distance of 2 picks index 2 and t = (2 - 1) / 2 = 0.5. A
  // piece of zero length uses its end sample.
  const float t = piece > 0.0f ? clamp01((distance - sampleDistances_[i - 1]) / piece) : 1.0f;
  return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * t;
}

Vec3 Spline::tangentAt(float distance) {
  distance = normalise(distance);
  if (samples_.size() < 2) return axes::forward;
  const std::size_t i = sampleIndexAt(distance);
  const float piece = sampleDistances_[i] - sampleDistances_[i - 1];
  const float t = piece > 0.0f ? clamp01((distance - sampleDistances_[i - 1]) / piece) : 1.0f;
  const Vec3 blended = sampleTangents_[i - 1] + (sampleTangents_[i] - sampleTangents_[i - 1]) * t;
  // Blending two opposite tangents can cancel to nearly zero, which cannot be normalised.
  return glm::length(blended) > 1e-7f ? glm::normalize(blended) : sampleTangents_[i];
}

}  // namespace hp
