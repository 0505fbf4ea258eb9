#pragma once
// What a control point of a place's track does for the track motor: the camera points just
// beyond the lips, the two lips (takeoff and landing) and the reversal at the bottom. A place
// marks its points with a `TrackMarker`; a point without one takes the role its name stands for,
// since every track's points are also named after their roles ("CP0001" ...), and a track made
// by hand with only the names rides the same.
#include <string_view>

#include "engine/core/component.h"

namespace hp {

class GameObject;

enum class TrackRole {
  None,
  /// Beyond the first lip: the camera holder moves as the rider passes.
  FirstCamera,
  /// The lip of the first ramp: takeoff going backward, landing going forward.
  FirstLip,
  /// The bottom, where the drive eases round to the other way.
  Reversal,
  /// The lip of the second ramp: takeoff going forward, landing going backward.
  SecondLip,
  /// Beyond the second lip.
  SecondCamera,
};

/// The name a point of that role carries: "CP0001", "CP0002", "CP0004", "CP0007", "CP0008"; empty
/// for None.
std::string_view trackRoleName(TrackRole role);
/// The role a point of that name has when it carries no marker; None for any other name.
TrackRole trackRoleNamed(std::string_view name);

/// On a control point of a track: its role.
class TrackMarker : public Component {
 public:
  TrackRole role = TrackRole::None;
};

/// The point's role: its marker's, or else the role its name stands for.
TrackRole trackRoleOf(const GameObject& point);

}  // namespace hp
