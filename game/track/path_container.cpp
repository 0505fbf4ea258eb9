/*
 * One method resolves the waypoints from the list or the children, and the other turns its result
 * into positions.
 */
#include "game/track/path_container.h"

namespace hp {

std::vector<Transform*> PathContainer::points() const {
  std::vector<Transform*> found;
  // Tests the list's length, not its live entries: a list whose waypoints are all gone gives an
  // empty path, not the children.
  if (waypoints.empty()) {
    for (Transform* child : transform().children()) found.push_back(child);
    return found;
  }
  for (const Ref<Transform>& waypoint : waypoints) {
    if (waypoint) found.push_back(waypoint.get());
  }
  return found;
}

std::vector<Vec3> PathContainer::positions(bool local) const {
  std::vector<Vec3> result;
  for (Transform* point : points()) {
    result.push_back(local ? transform().inverseTransformPoint(point->position()) : point->position());
  }
  return result;
}

}  // namespace hp
