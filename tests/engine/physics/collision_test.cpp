/*
 * Builds small scenes, lets the simulation run and compares where bodies end up, what rays hit and
 * how many native physics objects exist. The PhysicsTest fixture supplies the floor, the balls and
 * access to the physics system. Resting heights are worked out from the collider's size, and the
 * tolerances leave room for contact settling. Object counts show whether colliders were merged
 * into a body, kept apart or left out, which positions alone would not reveal.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_scene.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using test::PhysicsTest;

// The floor lies at height 1 and the ball has radius 0.5, so its centre rests at 1.5. The height
// is checked again once the body sleeps, because falling asleep must not shift it.
TEST_F(PhysicsTest, BodyFallsOntoAStaticMeshAndComesToRestOnIt) {
  floorMesh(1.0f);
  RigidBody& body = ball({0, 4, 0}, 0.5f);
  frames(240);
  EXPECT_NEAR(body.transform().position().y, 1.5f, 0.02f);
  EXPECT_LT(glm::length(body.velocity()), 0.05f);
  frames(180);
  EXPECT_TRUE(body.isSleeping());
  EXPECT_NEAR(body.transform().position().y, 1.5f, 0.02f);
}

TEST_F(PhysicsTest, FastBodyDoesNotTunnelThroughTheMesh) {
  floorMesh();
  RigidBody& body = ball({0, 3, 0}, 0.2f);
  // At 60 frames a second this speed covers about 1.33 m per frame, over three times the ball's
  // 0.4 m diameter. Checking for overlap at the end of each step alone could miss the floor
  // altogether.
  body.setVelocity({0, -80, 0});
  frames(120);
  EXPECT_NEAR(body.transform().position().y, 0.2f, 0.05f);
}

// The name both labels the object and selects its collider. The rest height is that of the
// object's origin, not of its lowest point.
struct ShapeCase {
  const char* name;
  Vec3 scale;
  float restHeight;
};

TEST_F(PhysicsTest, ShapesRestAtTheirScaledExtentAboveTheFloor) {
  floorMesh();
  // Box sizes are full extents, so a height of 0.5 scaled by 3 rests at 0.75. In the offset case
  // the origin sits 0.3 above the sphere's centre, giving 0.4 + 0.3 = 0.7.
  const ShapeCase cases[] = {
      {"box", {1, 1, 1}, 0.25f},     // 0.5 tall box
      {"box", {2, 3, 2}, 0.75f},     // scaled three times taller
      {"sphere", {1, 1, 1}, 0.4f},   // radius 0.4
      {"sphere", {2, 2, 2}, 0.8f},   // scaled twice
      {"capsule", {1, 1, 1}, 1.0f},  // upright, 2 m tall
      {"offset", {1, 1, 1}, 0.7f},   // sphere of 0.4 centred 0.3 below the origin
  };
  int i = 0;
  std::vector<RigidBody*> bodies;
  for (const ShapeCase& c : cases) {
    GameObject& object = make(c.name);
    // Objects stand 3 apart, from x = -8 to 7, wider than the largest shape, so they settle side
    // by side without touching.
    object.transform().setPosition({static_cast<float>(i++) * 3.0f - 8.0f, 3, 0});
    object.transform().setLocalScale(c.scale);
    const std::string kind = c.name;
    if (kind == "box") object.addComponent<BoxCollider>(Vec3(0.5f, 0.5f, 0.5f));
    if (kind == "sphere") object.addComponent<SphereCollider>(0.4f);
    if (kind == "capsule") object.addComponent<CapsuleCollider>(0.3f, 2.0f, Axis::Y);
    if (kind == "offset") object.addComponent<SphereCollider>(0.4f).setCenter({0, -0.3f, 0});
    RigidBody& body = object.addComponent<RigidBody>();
    // Damps rotation; the capsule's expected height of 1.0 holds just while it stays upright.
    body.setAngularDrag(5.0f);
    bodies.push_back(&body);
  }
  frames(300);
  for (std::size_t k = 0; k < bodies.size(); ++k) {
    EXPECT_NEAR(bodies[k]->transform().position().y, cases[k].restHeight, 0.03f)
        << cases[k].name << " scaled " << cases[k].scale.y;
  }
}

TEST_F(PhysicsTest, CollidersOnChildObjectsMoveWithTheBodyAbove) {
  floorMesh();
  GameObject& scooter = make("Scooter");
  scooter.transform().setPosition({0, 2, 0});
  RigidBody& body = scooter.addComponent<RigidBody>();
  GameObject& deck = make("Deck", &scooter.transform());
  // The deck's underside is 0.5 + 0.1 = 0.6 below the scooter's origin, which is therefore the
  // resting height expected at the end.
  deck.transform().setLocalPosition({0, -0.5f, 0});
  BoxCollider& box = deck.addComponent<BoxCollider>(Vec3(1, 0.2f, 1));
  frames(180);
  EXPECT_EQ(box.attachedRigidBody(), &body);
  EXPECT_EQ(physics().bodyCount(), 1u);
  EXPECT_EQ(physics().nativeObjectCount(), 2u);  // the body and the floor: no separate deck object
  EXPECT_NEAR(scooter.transform().position().y, 0.6f, 0.03f);
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderAndSkipsTriggersUnlessAsked) {
  GameObject& floor = floorMesh();
  GameObject& gate = make("Gate");
  gate.transform().setPosition({0, 2, 0});
  // The gate fills heights 1.5 to 2.5 and reaches 2 to either side, so it lies in the path of the
  // rays at x = 0 but not of the one at x = 5.
  gate.addComponent<BoxCollider>(Vec3(4, 1, 4)).setIsTrigger(true);
  RigidBody& body = ball({5, 1, 0});
  // A kinematic body is not moved by gravity. The rays are cast without running a frame, so new
  // colliders must already be visible to queries.
  body.setKinematic(true);

  auto groundHit = physics().raycast({0, 5, 0}, -axes::up, 10);
  ASSERT_TRUE(groundHit);
  EXPECT_EQ(groundHit->collider, floor.getComponent<MeshCollider>());
  EXPECT_EQ(groundHit->rigidBody, nullptr);
  EXPECT_NEAR(groundHit->distance, 5.0f, 1e-3f);
  EXPECT_NEAR(groundHit->normal.y, 1.0f, 1e-4f);

  auto triggerHit = physics().raycast({0, 5, 0}, -axes::up, 10, true);
  ASSERT_TRUE(triggerHit);
  EXPECT_EQ(triggerHit->collider, gate.getComponent<BoxCollider>());
  EXPECT_NEAR(triggerHit->point.y, 2.5f, 1e-3f);

  auto bodyHit = physics().raycast({5, 5, 0}, -axes::up, 10);
  ASSERT_TRUE(bodyHit);
  EXPECT_EQ(bodyHit->rigidBody, &body);
  EXPECT_EQ(bodyHit->collider, body.gameObject().getComponent<SphereCollider>());

  EXPECT_FALSE(physics().raycast({0, 5, 0}, axes::up, 10));
  // A reach of 2 from height 5 ends at 3, short of the floor.
  EXPECT_FALSE(physics().raycast({0, 5, 0}, -axes::up, 2));
}

TEST_F(PhysicsTest, MalformedMeshesAreLeftOutWithAnError) {
  test::LogCapture log;
  const std::vector<Vec3> corners{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}};
  struct MeshCase {
    std::vector<std::uint32_t> indices;
    const char* message;
  };
  // The three cases are an empty list, a count that is not a multiple of three, and an index
  // beyond the last vertex.
  const MeshCase cases[] = {
      {{}, "has no triangles"},
      {{0, 1}, "do not make whole triangles"},
      {{0, 1, 7}, "index 7 is past its 3 vertices"},
  };
  for (const MeshCase& c : cases) {
    make("Broken").addComponent<MeshCollider>(corners, c.indices);
  }
  frame();
  for (const MeshCase& c : cases) EXPECT_EQ(log.count(LogLevel::Error, c.message), 1) << c.message;
  EXPECT_EQ(physics().nativeObjectCount(), 0u);
}

TEST_F(PhysicsTest, MeshColliderUnderADynamicBodyIsRefused) {
  test::LogCapture log;
  RigidBody& body = ball({0, 5, 0});
  // This triangle is well formed, so the refusal comes from the dynamic body above it. Two frames
  // with a single error show that the message is not repeated each frame.
  body.gameObject().addComponent<MeshCollider>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}},
                                               std::vector<std::uint32_t>{0, 1, 2});
  frames(2);
  EXPECT_EQ(log.count(LogLevel::Error, "cannot move with the dynamic RigidBody"), 1);
  EXPECT_EQ(physics().nativeObjectCount(), 1u);  // only the body itself
}

TEST_F(PhysicsTest, ResizingAColliderTakesEffectAtTheNextStep) {
  floorMesh();
  RigidBody& body = ball({0, 0.5f, 0}, 0.5f);
  frames(60);
  // The ball is already at rest on the floor with its centre at 0.5. Doubling the radius makes it
  // overlap the floor by 0.5, and contact must push it up to 1.0.
  body.gameObject().getComponent<SphereCollider>()->setRadius(1.0f);
  frames(120);
  EXPECT_NEAR(body.transform().position().y, 1.0f, 0.03f);
}

}  // namespace
}  // namespace hp
