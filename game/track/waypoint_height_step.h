#pragma once
// The height step shared by the waypoint-path places: both end waypoints of the path move up or
// down together, bounded by the rider record.
#include "game/ride/records.h"

namespace hp {

class Transform;

/// Raises (`up`) or lowers both waypoints' world height by `increment`. The bound is checked on
/// the first waypoint's local height, against `maxHeight` going up and `minHeight` going down.
/// Returns whether a step was made.
bool stepWaypointHeights(Transform& first, Transform& second, const XPStats& bounds, float increment, bool up);

}  // namespace hp
