/*
 * Translates between track roles and point names through one switch, and takes a control point's
 * role from its marker before its name.
 */
#include "game/track/track_role.h"

#include "engine/core/game_object.h"

namespace hp {

namespace {

// The search by name walks this table, so a role left out here could not be found by its name.
constexpr TrackRole kRoles[] = {TrackRole::FirstCamera, TrackRole::FirstLip, TrackRole::Reversal, TrackRole::SecondLip,
                                TrackRole::SecondCamera};

}  // namespace

std::string_view trackRoleName(TrackRole role) {
  switch (role) {
    case TrackRole::FirstCamera: return "CP0001";
    case TrackRole::FirstLip: return "CP0002";
    case TrackRole::Reversal: return "CP0004";
    case TrackRole::SecondLip: return "CP0007";
    case TrackRole::SecondCamera: return "CP0008";
    case TrackRole::None: break;
  }
  return {};
}

TrackRole trackRoleNamed(std::string_view name) {
  for (TrackRole role : kRoles) {
    if (trackRoleName(role) == name) return role;
  }
  return TrackRole::None;
}

TrackRole trackRoleOf(const GameObject& point) {
  // A marker whose role is None still wins; the name is then not consulted.
  if (const auto* marker = point.getComponent<TrackMarker>()) return marker->role;
  return trackRoleNamed(point.name());
}

}  // namespace hp
