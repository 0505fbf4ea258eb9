/*
 * Each frame picks the node to head for, moves straight towards it, turns part of the way to the
 * wanted facing and then decides whether the node counts as reached. The index climbs on the way
 * out and falls on the way back, and the direction flips at either end. Without a usable node the
 * object stands still.
 */
#include "game/stage/xp_follow_waypoints.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/ride/log_number.h"

namespace hp {

void XPFollowWaypoints::start() {
  GameObject* carrier = gameObject().world().findObject(pathName, true);
  PathToFollow = carrier ? carrier->getComponent<XPPath>() : nullptr;
  if (!PathToFollow) reportOnce("no scene object named \"" + pathName + "\" carries a path to follow");
}

void XPFollowWaypoints::reportOnce(const std::string& problem) {
  // One flag serves every problem, so after the first error a different one stays silent too.
  if (reported_) return;
  reported_ = true;
  Debug::error(gameObject().name() + ": " + problem + "; it stays where it is");
}

Transform* XPFollowWaypoints::targetNode() {
  XPPath* path = PathToFollow.get();
  if (!path) return nullptr;
  const auto count = std::int32_t(path->nodes.size());
  if (count == 0) {
    reportOnce("the path \"" + path->gameObject().name() + "\" has no nodes");
    return nullptr;
  }
  // An index off the route is pulled to the nearer end: with 5 nodes, 9 becomes 4 and -2 becomes
  // 0.
  if (CurrentWayPointID < 0 || CurrentWayPointID >= count) {
    const std::int32_t clamped = std::clamp(CurrentWayPointID, 0, count - 1);
    Debug::warning(gameObject().name() + ": waypoint " + std::to_string(CurrentWayPointID) + " is not on a path of " +
                   std::to_string(count) + " nodes; heading for node " + std::to_string(clamped));
    CurrentWayPointID = clamped;
  }
  Transform* node = path->nodes[std::size_t(CurrentWayPointID)].get();
  if (!node) reportOnce("node " + std::to_string(CurrentWayPointID) + " of its path is gone");
  return node;
}

void XPFollowWaypoints::update() {
  Transform* node = targetNode();
  if (!node) return;
  const float dt = Time::deltaTime();
  const Vec3 target = node->position();
  Transform& self = transform();

  // Taken before the move, so a node that this step lands on from outside reachDistance counts as
  // reached only in the next frame.
  distance = glm::length(target - self.position());
  const Vec3 position = moveTowards(self.position(), target, speed * dt);
  self.setPosition(position);

  // Standing on the node there is nothing to look along; the object keeps its facing.
  const Vec3 look = forwards ? target - position : position - target;
  if (glm::length(look) > 1e-6f) {
    const Quat facing = lookRotation(look, axes::up);
    // The factor is a share of the remaining turn: rotationSpeed 2 over a 0.02 s frame turns 4
    // percent of it. The clamp keeps a long frame from turning past the target.
    self.setRotation(glm::slerp(self.rotation(), facing, clamp01(rotationSpeed * dt)));
  }

  const auto count = std::int32_t(PathToFollow->nodes.size());
  if (forwards) {
    if (distance <= reachDistance) ++CurrentWayPointID;
    // Past the end the index returns to the last node: with 3 nodes, 3 becomes 2, and the way back
    // starts from the node just reached.
    if (CurrentWayPointID >= count) {
      CurrentWayPointID = count - 1;
      forwards = false;
    }
  } else {
    // Tested before the decrement below; otherwise reaching node 1 would drop the index to 0 and
    // turn the object round at once, on a distance measured to node 1.
    if (CurrentWayPointID == 0 && distance <= reachDistance) {
      Debug::log("backwards" + logNumber(distance));
      forwards = true;
    }
    if (distance <= reachDistance && CurrentWayPointID > 0) --CurrentWayPointID;
  }
}

}  // namespace hp
