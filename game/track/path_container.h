#pragma once
// A waypoint path authored in a scene: an ordered list of waypoint transforms. With no list
// set, the container's own children are the waypoints, in order.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace hp {

class PathContainer : public Component {
 public:
  std::vector<Ref<Transform>> waypoints;

  /// The live waypoints in order (destroyed ones are skipped).
  std::vector<Transform*> points() const;
  /// Their world positions, or their positions relative to the container with `local`.
  std::vector<Vec3> positions(bool local) const;
};

}  // namespace hp
