/*
 * Shifts both waypoints by the same world-space step, or neither.
 */
#include "game/track/waypoint_height_step.h"

#include "engine/core/transform.h"

namespace hp {

bool stepWaypointHeights(Transform& first, Transform& second, const XPStats& bounds, float increment, bool up) {
  const float localHeight = first.localPosition().y;
  // The height before the step is tested, strictly: with maxHeight 2, a waypoint at 1.5 moves up
  // and one at 2 stays.
  const bool allowed = up ? localHeight < bounds.maxHeight : localHeight > bounds.minHeight;
  if (!allowed) return false;
  const float delta = up ? increment : -increment;
  for (Transform* waypoint : {&first, &second}) {
    Vec3 p = waypoint->position();
    p.y += delta;
    waypoint->setPosition(p);
  }
  return true;
}

}  // namespace hp
