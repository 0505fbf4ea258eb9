/*
 * A box that starts inverted, with min at the largest float and max at the lowest, so the first
 * point taken in sets both corners and emptiness shows on x alone.
 */
#pragma once
// Axis-aligned bounding box.
#include <limits>

#include "engine/core/math.h"

namespace hp {

struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return empty() ? Vec3(0) : (min + max) * 0.5f; }
  Vec3 size() const { return empty() ? Vec3(0) : max - min; }
  void encapsulate(const Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void encapsulate(const Bounds& b) {
    // An empty box still holds the inverted extremes; taking them in would stretch this one across
    // the float range.
    if (b.empty()) return;
    encapsulate(b.min);
    encapsulate(b.max);
  }
  bool contains(const Vec3& p, float epsilon = 1e-5f) const {
    return p.x >= min.x - epsilon && p.y >= min.y - epsilon && p.z >= min.z - epsilon && p.x <= max.x + epsilon &&
           p.y <= max.y + epsilon && p.z <= max.z + epsilon;
  }
  /// The box around this one after `m` (all eight corners transformed).
  Bounds transformed(const Mat4& m) const;
};

}  // namespace hp
