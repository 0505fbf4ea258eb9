#pragma once
// Moves its object along a named XPPath, first node to last and back again, turning smoothly
// towards the node it heads for. On the way back it reverses rather than turning round.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/stage/xp_path.h"

namespace hp {

class XPFollowWaypoints : public Component {
 public:
  /// Name of the scene object that carries the route.
  std::string pathName;
  /// Found by name on the first frame.
  Ref<XPPath> PathToFollow;
  std::int32_t CurrentWayPointID = 0;
  float speed = 1.0f;
  float reachDistance = 0.1f;
  /// To the node headed for, measured at the start of the frame.
  float distance = 0.0f;
  /// Interpolation factor per second towards the wanted facing.
  float rotationSpeed = 1.0f;
  bool forwards = true;

  void start() override;
  void update() override;

 private:
  /// The route's node to head for, or null (reported once) when the route cannot be followed.
  Transform* targetNode();
  void reportOnce(const std::string& problem);

  bool reported_ = false;
};

}  // namespace hp
