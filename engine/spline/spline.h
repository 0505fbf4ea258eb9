#pragma once
// A smooth curve through an ordered list of control points (scene objects such as "CP0001"),
// measured by distance along it. The curve is a centripetal Catmull-Rom spline, which passes
// through every point without loops or cusps even where points bunch up; it follows the points
// when they move.
#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace hp {

class Spline : public Component {
 public:
  /// A closed spline runs from the last point back to the first.
  bool closed() const { return closed_; }
  void setClosed(bool closed);

  /// The control points, in the spline's own (forward) order.
  void setControlPoints(const std::vector<GameObject*>& points);
  /// The children of this object, in order.
  void useChildrenAsControlPoints();
  std::size_t controlPointCount() const { return points_.size(); }
  GameObject* controlPoint(std::size_t index) const;

  /// Length along the curve.
  float length();
  /// Distance of a control point from the start of the spline (0 for the first).
  float distanceOf(std::size_t index);
  /// The distance of every control point, in order.
  const std::vector<float>& controlPointDistances();
  /// World position at `distance` (clamped to the ends, or wrapped when closed).
  Vec3 positionAt(float distance);
  /// Unit direction of the curve at `distance`, pointing forward along the spline.
  Vec3 tangentAt(float distance);
  /// `distance` brought onto the spline: wrapped when closed, clamped when open.
  float normalise(float distance);

 private:
  /// Rebuilds the curve when a point moved, died or the list changed.
  void refresh();
  void rebuild();
  std::size_t sampleIndexAt(float distance) const;

  std::vector<Ref<GameObject>> points_;
  bool closed_ = false;
  bool dirty_ = true;
  std::vector<Vec3> cachedPositions_;
  std::vector<Vec3> samples_;
  std::vector<Vec3> sampleTangents_;
  std::vector<float> sampleDistances_;
  std::vector<float> pointDistances_;
};

}  // namespace hp
