/*
 * Sends an object along a route of nodes and checks its position, heading and direction flag frame
 * by frame. The follower looks up its XPPath by name, moves towards the node at CurrentWayPointID,
 * and picks the next node once the current one is within reachDistance. At either end of the route
 * it flips forwards and runs the nodes in the other order. A frame is a sixtieth of a second, so
 * speed / 60 is the longest step in one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "game/stage/xp_follow_waypoints.h"
#include "game/stage/xp_path.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

class WaypointTest : public WorldTest {
 protected:
  /// A route named "Route" through `points`, and a follower standing at `from`.
  XPFollowWaypoints& follow(const std::vector<Vec3>& points, const Vec3& from, float speed, float reach) {
    GameObject& route = make("Route");
    path = &route.addComponent<XPPath>();
    for (std::size_t i = 0; i < points.size(); ++i) {
      make("Node" + std::to_string(i), &route.transform()).transform().setPosition(points[i]);
    }
    // The nodes are collected from the children, so this has to come after the loop that creates
    // them.
    path->useChildrenAsNodes();
    GameObject& mover = make("Mover");
    mover.transform().setPosition(from);
    auto& follower = mover.addComponent<XPFollowWaypoints>();
    follower.pathName = "Route";
    follower.speed = speed;
    follower.reachDistance = reach;
    follower.rotationSpeed = 5;
    return follower;
  }

  XPPath* path = nullptr;
};

TEST_F(WaypointTest, ThePathIsFoundByNameOnTheFirstFrame) {
  XPFollowWaypoints& f = follow({{0, 0, 5}}, {0, 0, 0}, 1, 0.1f);
  // follow() stores just the name, and the lookup waits for the first frame. Other tests rely on
  // this when they change fields after follow() returns.
  EXPECT_FALSE(f.PathToFollow);
  frame();
  EXPECT_EQ(f.PathToFollow.get(), path);
}

TEST_F(WaypointTest, TheObjectPingPongsAlongTheRouteAndReportsTurningAtTheStart) {
  LogCapture log;
  // Nodes 1 apart, 6 units per second: 10 frames per leg.
  XPFollowWaypoints& f = follow({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, {0, 0, 0}, 6, 0.01f);
  std::vector<std::pair<int, bool>> legs;  // (node headed for, forwards) each time either changes
  for (int i = 0; i < 200; ++i) {
    frame();
    const std::pair<int, bool> now{f.CurrentWayPointID, f.forwards};
    // Frames that repeat the last pair are skipped, which leaves the sequence of decisions without
    // their timing.
    if (legs.empty() || legs.back() != now) legs.push_back(now);
  }
  // At an end the direction flips first while the index stays, so 2 shows up as forwards and then
  // as backwards before the object heads for 1. It starts on node 0, so the first frame already
  // moves the target on to 1.
  const std::vector<std::pair<int, bool>> expected{{1, true}, {2, true}, {2, false}, {1, false}, {0, false},
                                                   {0, true}, {1, true}, {2, true},  {2, false}};
  ASSERT_GE(legs.size(), expected.size());
  legs.resize(expected.size());
  EXPECT_EQ(legs, expected);
  EXPECT_GE(log.count(LogLevel::Log, "backwards0"), 2);
  for (const auto& line : log.lines()) {
    if (line.text.starts_with("backwards")) {
      EXPECT_EQ(line.text, "backwards0");
    }
  }
}

TEST_F(WaypointTest, TheObjectNeverOvershootsANode) {
  XPFollowWaypoints& f = follow({{0, 0, 0}, {0, 0, 1}}, {0, 0, 0}, 100, 0.01f);
  frame();  // within reach of node 0 at once: heads for node 1 from the next frame
  EXPECT_EQ(f.CurrentWayPointID, 1);
  EXPECT_EQ(f.transform().position(), Vec3(0, 0, 0));
  frame();  // 100 / 60 units of travel, but node 1 is 1 unit away
  EXPECT_EQ(f.transform().position(), Vec3(0, 0, 1));
}

TEST_F(WaypointTest, WithReachZeroTheObjectArrivesInOneFrameAndAdvancesOnTheNext) {
  XPFollowWaypoints& f = follow({{0, 0, 3}, {0, 0, 6}}, {0, 0, 0}, 1000, 0);
  frame();
  EXPECT_EQ(f.transform().position(), Vec3(0, 0, 3));
  // The distance is measured before the step, so it still reads 3 although the object already
  // stands on the node. The next frame measures 0, which has to count as within a reach of 0 for
  // the index to advance.
  EXPECT_FLOAT_EQ(f.distance, 3);
  EXPECT_EQ(f.CurrentWayPointID, 0);
  frame();
  EXPECT_FLOAT_EQ(f.distance, 0);
  EXPECT_EQ(f.CurrentWayPointID, 1);
}

TEST_F(WaypointTest, AOneNodeRouteMovesToItsNodeAndStaysTheDirectionFlippingWhileInReach) {
  XPFollowWaypoints& f = follow({{2, 0, 0}}, {0, 0, 0}, 6, 0.05f);
  // At 0.1 units a frame, the 2 units take 20 frames, so the object has arrived by now. The single
  // node is both the first and the last, so the direction turns over on every frame spent there.
  frames(30);
  EXPECT_EQ(f.transform().position(), Vec3(2, 0, 0));
  for (int i = 0; i < 6; ++i) {
    const bool before = f.forwards;
    frame();
    EXPECT_EQ(f.CurrentWayPointID, 0);
    EXPECT_NE(f.forwards, before);
    EXPECT_EQ(f.transform().position(), Vec3(2, 0, 0));
  }
}

TEST_F(WaypointTest, ItFacesItsTargetGoingForwardAndFacesAwayComingBack) {
  XPFollowWaypoints& f = follow({{0, 0, 0}, {10, 0, 0}}, {0, 0, 0}, 2, 0.05f);
  f.rotationSpeed = 60;  // turns fully within a frame
  frames(60);
  ASSERT_TRUE(f.forwards);
  EXPECT_NEAR(glm::dot(f.transform().forward(), Vec3(1, 0, 0)), 1, 1e-4);
  // Ten units at 2 units per second take 5 seconds. After 6 seconds in all, the object is about
  // one second into the way back, near x = 8.
  frames(5 * 60);  // past the far end, on the way back to node 0
  ASSERT_FALSE(f.forwards);
  ASSERT_LT(f.transform().position().x, 9.5f);
  // It travels towards -x but still looks along +x: it reverses rather than turning round.
  EXPECT_NEAR(glm::dot(f.transform().forward(), Vec3(1, 0, 0)), 1, 1e-4);
}

TEST_F(WaypointTest, TurningIsSmoothAtTheRotationSpeed) {
  XPFollowWaypoints& f = follow({{10, 0, 0}}, {0, 0, 0}, 1, 0.05f);
  f.rotationSpeed = 3;  // a twentieth of the way per frame
  frame();
  const float turned = angleBetween(Quat(1, 0, 0, 0), f.transform().rotation());
  // The object starts out facing +z and the node lies along +x, 90 degrees away, so a twentieth of
  // that is 4.5 degrees in the first frame.
  EXPECT_NEAR(turned, 90.0f / 20.0f, 0.05f);
}

TEST_F(WaypointTest, ARouteThatCannotBeFollowedIsReportedOnceAndTheObjectStays) {
  struct Case {
    const char* name;
    const char* pathName;
    bool emptyRoute;
    const char* message;
  };
  for (const Case& c :
       {Case{"unknown name", "Nowhere", false, "carries a path"}, Case{"no nodes", "Route", true, "has no nodes"}}) {
    SCOPED_TRACE(c.name);
    // The old world is destroyed before the new one is built. Assigning directly would create the
    // second while the first still exists.
    world.reset();
    world = std::make_unique<World>(5);
    LogCapture log;
    XPFollowWaypoints& f = follow({{0, 0, 5}}, {1, 1, 1}, 5, 0.1f);
    f.pathName = c.pathName;
    // The first frame has not run yet, so the follower finds the path by name but meets an empty
    // node list.
    if (c.emptyRoute) path->nodes.clear();
    frames(10);
    EXPECT_EQ(f.transform().position(), Vec3(1, 1, 1));
    EXPECT_EQ(log.count(LogLevel::Error, c.message), 1);
  }
}

TEST_F(WaypointTest, AWaypointIndexOffTheRouteIsBroughtBackOntoIt) {
  LogCapture log;
  XPFollowWaypoints& f = follow({{0, 0, 1}, {0, 0, 2}}, {0, 0, 0}, 1, 0.01f);
  f.CurrentWayPointID = 7;
  frame();
  // The index is corrected to 1 and the object sets off in the same frame, so the bad value costs
  // no movement.
  EXPECT_EQ(f.CurrentWayPointID, 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "waypoint 7 is not on a path of 2 nodes"), 1);
  EXPECT_GT(f.transform().position().z, 0);
}

}  // namespace
}  // namespace hp::test
