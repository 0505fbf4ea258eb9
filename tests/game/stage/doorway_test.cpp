/*
 * Moves a walker through a trigger box and reads the door's log lines. XPTriggerDoor on the
 * doorway reports entering and leaving through the XPGameEvents hub, and XPDoorEnter listens there
 * and logs opening or closing, so door and doorway hold no reference to each other in the setup.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/gameflow/xp_game_events.h"
#include "game/stage/xp_door_enter.h"
#include "game/stage/xp_trigger_door.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

constexpr const char* kOpen = "door opening animation playing";
constexpr const char* kClose = "door close animation playing";

class DoorwayTest : public WorldTest {
 protected:
  void SetUp() override {
    world->get<PhysicsWorld>();
    hub = &make("GameEvents").addComponent<XPGameEvents>();
    door = &make("Door").addComponent<XPDoorEnter>();
    GameObject& doorway = make("Doorway");
    doorway.addComponent<BoxCollider>(Vec3(2, 3, 1)).setIsTrigger(true);
    doorway.addComponent<XPTriggerDoor>();
    GameObject& walker = make("Walker");
    walker.transform().setPosition({0, 0, -5});
    walker.addComponent<BoxCollider>(Vec3(0.6f, 1.8f, 0.6f));
    // A kinematic body is not moved by forces, so the walker is exactly where a test puts it.
    walker.addComponent<RigidBody>().setKinematic(true);
    body = &walker.transform();
    frame();
  }
  /// The walker steps into the doorway, then out beyond it.
  void passThrough() {
    body->setPosition({0, 0, 0});
    frame();
    body->setPosition({0, 0, 5});
    frame();
    // The way back is one jump from beyond the doorway to the start, so it passes over the trigger
    // and a full pass counts as one entry and one exit.
    body->setPosition({0, 0, -5});
    frames(2);
  }

  XPGameEvents* hub = nullptr;
  XPDoorEnter* door = nullptr;
  Transform* body = nullptr;
};

TEST_F(DoorwayTest, PassingThroughTheDoorwayOpensThenClosesTheDoor) {
  LogCapture log;
  body->setPosition({0, 0, 0});
  frame();
  EXPECT_EQ(log.texts(LogLevel::Log), (std::vector<std::string>{kOpen}));
  body->setPosition({0, 0, 5});
  frame();
  EXPECT_EQ(log.texts(LogLevel::Log), (std::vector<std::string>{kOpen, kClose}));
}

TEST_F(DoorwayTest, ADoorListensOnlyWhileEnabledAndOnceAfterReEnabling) {
  LogCapture log;
  door->setEnabled(false);
  passThrough();
  EXPECT_EQ(log.count(kOpen), 0);
  EXPECT_EQ(log.count(kClose), 0);
  // If disabling left a listener behind, this switching would register the door twice and one pass
  // would log each line twice.
  door->setEnabled(true);
  door->setEnabled(false);
  door->setEnabled(true);
  passThrough();
  EXPECT_EQ(log.count(kOpen), 1);
  EXPECT_EQ(log.count(kClose), 1);
  EXPECT_EQ(hub->onDoorwayTriggerEnter.size(), 1u);
}

TEST_F(DoorwayTest, ADoorwayWithoutAHubSaysSoAndNothingBreaks) {
  destroy(hub->gameObject());
  frame();
  LogCapture log;
  passThrough();
  // One warning comes from entering and one from leaving.
  EXPECT_EQ(log.count(LogLevel::Warning, "no events hub"), 2);
  EXPECT_EQ(log.count(kOpen), 0);
}

}  // namespace
}  // namespace hp::test
