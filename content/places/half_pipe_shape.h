#pragma once
// The half-pipe's cross-section and the track the rider follows over it. The pipe's bottom
// centre is the place's origin; the cross-section lies in the YZ plane (the track runs along +Z,
// from the first ramp to the second) and the pipe is extruded along X, so a camera out on -X
// looks straight into the U.
//
// The track runs over the surface and on past each lip into the air along the lip's own
// direction, which leans a few degrees outwards: the rider rises above the coping and falls
// back onto the same ramp, and the track never stands exactly upright (the follower keeps the
// rider's up towards the pipe's middle all the way).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/track/track_role.h"

namespace hp::content {

struct TrackPoint {
  std::string name;
  Vec3 position{0};
  /// What the motor does there; a point with a role is named after it.
  TrackRole role = TrackRole::None;
};

struct HalfPipeShape {
  float flatHalfWidth = 3.0f;  // the flat bottom runs from -this to +this along Z
  float radius = 4.2f;         // of each transition
  float lipAngle = 85.0f;      // degrees from level at the lip
  float deckWidth = 3.5f;      // platform beyond each lip
  float length = 14.0f;        // along X
  float airLength = 11.0f;     // track beyond each lip, into the air
  int arcSteps = 12;           // faces per transition

  /// Height and |z| of the lips.
  float lipHeight() const;
  float lipZ() const;
  /// Distance along the track from the bottom centre to a lip.
  float lipDistance() const;
  /// Unit direction of the track beyond the second lip (the first is its mirror image).
  Vec3 airDirection() const;

  /// The riding surface from the outer edge of the first deck to that of the second, as (z, y).
  std::vector<Vec2> surfaceProfile() const;
  /// Height of the riding surface at `z` (the deck height beyond the lips).
  float surfaceHeightAt(float z) const;
  /// Unit normal of the riding surface at `z`, in the YZ plane, pointing out of the surface.
  Vec3 surfaceNormalAt(float z) const;

  /// The track's control points in order: the two ends in the air, "CP0001" to "CP0008" (the
  /// roles: lips "CP0002" and "CP0007", the reversal "CP0004" at the bottom centre, the camera
  /// points "CP0001" and "CP0008" just beyond the lips; the rest plain) and plain points that
  /// keep it on the arcs.
  std::vector<TrackPoint> trackPoints() const;
};

}  // namespace hp::content
