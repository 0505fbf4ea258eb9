/*
 * Checks which trigger callbacks fire, in what order and how often. Recorders on the doorway and
 * on the bodies append one line per callback to a journal shared through the fixture, and the
 * tests compare it with the exact lines expected. In those lists the trigger's side comes before
 * the body's side. The cases cover passing through, sleeping, static geometry, and objects that
 * are destroyed, disabled or unloaded while they overlap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/physics_scene.h"

namespace hp {
namespace {

using test::PhysicsTest;
using Journal = std::vector<std::string>;

// Writes "<object> enter|exit <other object>" for every trigger callback it receives.
class TriggerRecorder : public Component {
 public:
  // Keeps a reference, so the journal has to outlive each recorder that receives callbacks.
  explicit TriggerRecorder(Journal& journal) : journal_(journal) {}
  void onTriggerEnter(Collider& other) override { note("enter", other); }
  void onTriggerExit(Collider& other) override { note("exit", other); }

 private:
  void note(const char* what, Collider& other) {
    // The first name is the object holding this recorder, the last is the object holding the other
    // collider. For a body with child colliders these can differ from the pair that touched.
    journal_.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
  Journal& journal_;
};

class TriggerTest : public PhysicsTest {
 protected:
  GameObject& doorway(const Vec3& position, const Vec3& size = {2, 2, 2}) {
    GameObject& door = make("Door");
    door.transform().setPosition(position);
    door.addComponent<BoxCollider>(size).setIsTrigger(true);
    door.addComponent<TriggerRecorder>(journal);
    return door;
  }
  RigidBody& rider(const Vec3& position) {
    RigidBody& body = ball(position, 0.3f, 1.0f, "Rider");
    // No floor is laid by default, so without this the rider would fall out of the doorway.
    body.setUseGravity(false);
    body.gameObject().addComponent<TriggerRecorder>(journal);
    return body;
  }
  Journal journal;
};

TEST_F(TriggerTest, PassingThroughFiresEnterAndExitOnceEachOnBothSides) {
  doorway({0, 0, 0});
  RigidBody& body = rider({-4, 0, 0});
  body.setVelocity({4, 0, 0});
  // The box reaches to x = -1 and the ball's radius is 0.3, so they touch when the centre is at
  // -1.3, after 2.7 m or about 41 frames.
  frames(45);  // inside, a few steps after touching
  EXPECT_EQ(journal, (Journal{"Door enter Rider", "Rider enter Door"}));
  // Contact ends at x = 1.3, around frame 80; by frame 125 the ball is well clear.
  frames(80);
  EXPECT_EQ(journal, (Journal{"Door enter Rider", "Rider enter Door", "Door exit Rider", "Rider exit Door"}));
  EXPECT_NEAR(body.velocity().x, 4.0f, 1e-4f);  // a trigger never pushes
}

TEST_F(TriggerTest, ABodyRestingInsideKeepsOneOverlapWhileItSleeps) {
  doorway({0, 0.5f, 0}, {3, 1, 3});
  floorMesh();
  RigidBody& body = ball({0, 0.6f, 0}, 0.3f, 1.0f, "Crate");
  // Long enough for the ball to settle at y = 0.3 and fall asleep. Sleeping must produce neither
  // an exit nor a second enter.
  frames(400);
  EXPECT_TRUE(body.isSleeping());
  EXPECT_EQ(journal, (Journal{"Door enter Crate"}));
}

TEST_F(TriggerTest, StaticGeometryInsideATriggerReportsNothing) {
  doorway({0, 0, 0});
  floorMesh(0.0f);
  GameObject& pillar = make("Pillar");
  pillar.addComponent<BoxCollider>(Vec3(0.5f, 3, 0.5f));
  frames(30);
  // The floor and the pillar have no rigid body, and neither does the doorway, so their overlap
  // goes unreported.
  EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, DestroyingAnObjectInsideTheTriggerCountsAsLeaving) {
  doorway({0, 0, 0});
  RigidBody& body = rider({0, 0, 0});
  frames(3);
  ASSERT_EQ(journal.size(), 2u);
  destroy(body.gameObject());
  frames(3);
  // There is no "Rider exit Door": the rider's recorder was destroyed along with it.
  EXPECT_EQ(journal, (Journal{"Door enter Rider", "Rider enter Door", "Door exit Rider"}));
}

TEST_F(TriggerTest, DisablingTheTriggerColliderEndsItsOverlaps) {
  GameObject& door = doorway({0, 0, 0});
  rider({0, 0, 0});
  frames(3);
  // Only the collider is switched off. The door's recorder stays active and so still hears the
  // exit.
  door.getComponent<BoxCollider>()->setEnabled(false);
  frames(3);
  EXPECT_EQ(journal, (Journal{"Door enter Rider", "Rider enter Door", "Door exit Rider", "Rider exit Door"}));
}

TEST_F(TriggerTest, ATriggerCarriedByABodyIgnoresThatBody) {
  RigidBody& body = rider({0, 0, 0});
  GameObject& sensor = make("Sensor", &body.transform());
  sensor.addComponent<SphereCollider>(1.0f).setIsTrigger(true);
  sensor.addComponent<TriggerRecorder>(journal);
  frames(3);
  EXPECT_TRUE(journal.empty());
  // At 0.8 it is inside the sensor's reach of 1.0 + 0.3 but clear of the rider, whose reach is 0.3
  // + 0.3, so the trigger is the only thing it meets.
  RigidBody& other = ball({0.8f, 0, 0}, 0.3f, 1.0f, "Other");
  other.setUseGravity(false);
  frames(2);
  EXPECT_EQ(journal, (Journal{"Sensor enter Other"}));
}

TEST_F(TriggerTest, AKinematicBodyMovedByItsTransformEntersAndLeaves) {
  doorway({0, 0, 0});
  RigidBody& body = rider({-5, 0, 0});
  body.setKinematic(true);
  frame();
  body.transform().setPosition({0, 0, 0});
  // The overlap is found while stepping; without a frame here the body would jump from -5 to 5
  // unnoticed.
  frame();
  body.transform().setPosition({5, 0, 0});
  frame();
  EXPECT_EQ(journal, (Journal{"Door enter Rider", "Rider enter Door", "Door exit Rider", "Rider exit Door"}));
}

// Switches its own object off on the first body that enters (a pickup that is collected).
class CollectOnEnter : public Component {
 public:
  // Runs in the middle of callback delivery, so the trigger vanishes while other enters may still
  // be waiting.
  void onTriggerEnter(Collider&) override { gameObject().setActive(false); }
};

TEST_F(TriggerTest, ATriggerSwitchedOffByAnEnterHandlerLeavesNoBodyInsideIt) {
  GameObject& coin = doorway({0, 0, 0});
  coin.addComponent<CollectOnEnter>();
  // The two riders are 0.8 apart with radii of 0.3, so they do not touch each other, yet both are
  // inside the coin from the first step.
  rider({0, 0, 0.4f}).gameObject().setName("First");
  rider({0, 0, -0.4f}).gameObject().setName("Second");
  frames(3);
  // Whatever each rider heard, it must not think it is still inside a coin that is gone.
  for (const std::string rider : {"First", "Second"}) {
    // Goes up on enter and down on exit. A rider that heard nothing at all passes too, because
    // only the balance has to be zero.
    int inside = 0;
    for (const std::string& line : journal) {
      if (line == rider + " enter Door") ++inside;
      if (line == rider + " exit Door") --inside;
      EXPECT_GE(inside, 0) << rider << " left before it entered: " << ::testing::PrintToString(journal);
    }
    EXPECT_EQ(inside, 0) << rider << " is still inside: " << ::testing::PrintToString(journal);
  }
}

TEST_F(TriggerTest, TheBodyOfAChildColliderHearsTheExitWhenTheTriggerIsSwitchedOff) {
  GameObject& door = doorway({0, 0, 0});
  GameObject& rig = make("Rig");
  rig.addComponent<RigidBody>().setUseGravity(false);
  rig.addComponent<TriggerRecorder>(journal);
  make("Wheel", &rig.transform()).addComponent<SphereCollider>(0.3f);
  frames(3);
  // The door is told of the wheel, whose collider touched it, while the callback on the other side
  // goes to the object with the body, the rig.
  ASSERT_EQ(journal, (Journal{"Door enter Wheel", "Rig enter Door"}));
  door.getComponent<BoxCollider>()->setEnabled(false);
  frames(2);
  EXPECT_EQ(journal, (Journal{"Door enter Wheel", "Rig enter Door", "Door exit Wheel", "Rig exit Door"}));
}

TEST_F(TriggerTest, UnloadingTheSceneLeavesQuietly) {
  doorway({0, 0, 0});
  rider({0, 0, 0});
  frames(2);
  ASSERT_EQ(journal.size(), 2u);
  world->replaceActiveScene("Next");
  // Unloading must not send exit callbacks to objects that are themselves being torn down.
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(physics().nativeObjectCount(), 0u);
}

}  // namespace
}  // namespace hp
