/*
 * Derives the half-pipe's measures, surface and track from a few numbers. Each transition is a
 * circular arc that starts at the edge of the flat and stops at lipAngle. The profile and the
 * track are worked out for the second half only and then mirrored, so the two sides cannot drift
 * apart.
 */
#include "content/places/half_pipe_shape.h"

#include <algorithm>
#include <cmath>

namespace hp::content {

namespace {
constexpr float kDegrees = 3.14159265359f / 180.0f;
// How far into the air "CP0001" and "CP0008" sit: every height row passes them.
constexpr float kCameraPointOffset = 1.2f;
}  // namespace

// With the default radius of 4.2 and 85 degrees the lip is about 3.83 high.
float HalfPipeShape::lipHeight() const { return radius * (1.0f - std::cos(lipAngle * kDegrees)); }

float HalfPipeShape::lipZ() const { return flatHalfWidth + radius * std::sin(lipAngle * kDegrees); }

// The flat plus the arc's length: 3 + 4.2 x 1.4835 gives about 9.23 by default.
float HalfPipeShape::lipDistance() const { return flatHalfWidth + radius * lipAngle * kDegrees; }

Vec3 HalfPipeShape::airDirection() const {
  const float a = lipAngle * kDegrees;
  return {0, std::sin(a), std::cos(a)};
}

std::vector<Vec2> HalfPipeShape::surfaceProfile() const {
  std::vector<Vec2> second;  // from the bottom centre out over the second ramp
  second.push_back({0, 0});
  // The inclusive bound gives arcSteps + 1 points, from the flat's edge to the lip itself.
  for (int i = 0; i <= arcSteps; ++i) {
    const float a = lipAngle * kDegrees * float(i) / float(arcSteps);
    second.push_back({flatHalfWidth + radius * std::sin(a), radius * (1.0f - std::cos(a))});
  }
  second.push_back({lipZ() + deckWidth, lipHeight()});
  std::vector<Vec2> profile;
  for (auto it = second.rbegin(); it != second.rend(); ++it) profile.push_back({-it->x, it->y});
  // The mirrored half already ends with the bottom centre, so the copy starts one later to avoid a
  // zero-length segment.
  profile.insert(profile.end(), second.begin() + 1, second.end());
  return profile;
}

float HalfPipeShape::surfaceHeightAt(float z) const {
  const float d = std::fabs(z);
  if (d <= flatHalfWidth) return 0.0f;
  if (d >= lipZ()) return lipHeight();
  // s is the sine of the arc's angle at this z, and the clamp keeps the root below from going
  // negative. The result follows the true arc, not the flat faces of the mesh.
  const float s = std::clamp((d - flatHalfWidth) / radius, 0.0f, 1.0f);
  return radius * (1.0f - std::sqrt(1.0f - s * s));
}

Vec3 HalfPipeShape::surfaceNormalAt(float z) const {
  const float d = std::fabs(z);
  if (d <= flatHalfWidth || d >= lipZ()) return axes::up;
  // Towards the transition's centre, which sits at (±flatHalfWidth, radius).
  const Vec2 centre{z < 0 ? -flatHalfWidth : flatHalfWidth, radius};
  const Vec2 toCentre = glm::normalize(centre - Vec2(z, surfaceHeightAt(z)));
  return {0, toCentre.y, toCentre.x};
}

std::vector<TrackPoint> HalfPipeShape::trackPoints() const {
  const Vec3 air = airDirection();
  const Vec3 lip{0, lipHeight(), lipZ()};
  auto mirror = [](Vec3 p) { return Vec3(p.x, p.y, -p.z); };
  auto arc = [&](float degrees) {
    const float a = degrees * kDegrees;
    return Vec3(0, radius * (1.0f - std::cos(a)), flatHalfWidth + radius * std::sin(a));
  };

  const auto role = [](TrackRole r, Vec3 at) { return TrackPoint{std::string(trackRoleName(r)), at, r}; };
  // The second half, from the bottom centre outwards; the first half mirrors it.
  std::vector<TrackPoint> second;
  second.push_back(role(TrackRole::Reversal, {0, 0, 0}));
  second.push_back({"CP0005", {0, 0, flatHalfWidth}});
  for (int i = 1; i < arcSteps; ++i) {
    // The ends are left out because CP0005 and the lip already stand there. With 12 steps CP0006
    // is the sixth point, at 42.5 degrees.
    const std::string name = i == arcSteps / 2 ? "CP0006" : "Track";
    second.push_back({name, arc(lipAngle * float(i) / float(arcSteps))});
  }
  second.push_back(role(TrackRole::SecondLip, lip));
  second.push_back(role(TrackRole::SecondCamera, lip + air * kCameraPointOffset));
  second.push_back({"TrackEnd", lip + air * airLength});

  std::vector<TrackPoint> points;
  for (auto it = second.rbegin(); it != second.rend(); ++it) {
    // The reversal sits on the mirror line and comes in with the second half below; keeping it
    // here would double the point.
    if (it->role == TrackRole::Reversal) continue;
    const Vec3 at = mirror(it->position);
    if (it->role == TrackRole::SecondLip) {
      points.push_back(role(TrackRole::FirstLip, at));
    } else if (it->role == TrackRole::SecondCamera) {
      points.push_back(role(TrackRole::FirstCamera, at));
    } else {
      const std::string& name = it->name;
      // CP0006 has no named twin, so its mirror image becomes a plain Track point.
      points.push_back({name == "CP0005" ? "CP0003" : name == "TrackEnd" ? "TrackStart" : "Track", at});
    }
  }
  points.insert(points.end(), second.begin(), second.end());
  return points;
}

}  // namespace hp::content
