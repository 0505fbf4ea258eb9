/*
 * Checks that the physics world's own counts and the objects it holds in Bullet follow the life of
 * game objects, components and scenes. Each test builds a small scene, steps it, then destroys,
 * deactivates or unloads something and compares the counts. Several counts are read without a
 * frame in between, so those removals must take effect at once.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/physics/joints.h"
#include "tests/engine/physics/physics_scene.h"

namespace hp {
namespace {

using test::PhysicsTest;

TEST_F(PhysicsTest, ADestroyedBodyLeavesTheWorld) {
  floorMesh();
  RigidBody& body = ball({0, 3, 0});
  frames(2);
  EXPECT_EQ(physics().bodyCount(), 1u);
  // The floor has a collider but no body, so it adds a native object without adding to bodyCount.
  EXPECT_EQ(physics().nativeObjectCount(), 2u);
  destroy(body.gameObject());
  frame();
  EXPECT_EQ(physics().bodyCount(), 0u);
  EXPECT_EQ(physics().colliderCount(), 1u);
  EXPECT_EQ(physics().nativeObjectCount(), 1u);
  // The ray still has to hit the floor, since the result is dereferenced; the hit just carries no
  // body.
  EXPECT_FALSE(physics().raycast({0, 5, 0}, -axes::up, 10)->rigidBody);
  frames(5);  // stepping on without it is fine
}

TEST_F(PhysicsTest, DeactivatingAnObjectRemovesItsPhysicsUntilReactivated) {
  floorMesh();
  RigidBody& body = ball({0, 0.5f, 0});
  frames(2);
  body.gameObject().setActive(false);
  EXPECT_EQ(physics().nativeObjectCount(), 1u);
  EXPECT_FALSE(body.simulated());
  body.gameObject().setActive(true);
  frames(30);
  EXPECT_EQ(physics().nativeObjectCount(), 2u);
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ABodyRemovedUnderItsCollidersLeavesThemAsStaticGeometry) {
  GameObject& crate = make("Crate");
  crate.addComponent<BoxCollider>(Vec3(2, 1, 2));
  RigidBody& crateBody = crate.addComponent<RigidBody>();
  crateBody.setKinematic(true);
  frame();
  // Destroys the component only, so the crate and its collider live on.
  destroy(crateBody);
  RigidBody& falling = ball({0, 3, 0});
  frames(180);
  // The crate's top is at 0.5 and the ball's radius is 0.5, so it rests at 1.0. There is no floor
  // here to catch it otherwise.
  EXPECT_NEAR(falling.transform().position().y, 1.0f, 0.03f);
  EXPECT_EQ(crate.getComponent<BoxCollider>()->attachedRigidBody(), nullptr);
}

TEST_F(PhysicsTest, UnloadingASceneReleasesEverythingInBullet) {
  floorMesh();
  RigidBody& a = ball({0, 1, 0}, 0.3f, 1.0f, "A");
  RigidBody& b = ball({0, 2, 0}, 0.3f, 1.0f, "B");
  b.gameObject().addComponent<HingeJoint>().setConnectedBody(&a);
  frames(2);
  EXPECT_EQ(physics().nativeConstraintCount(), 1u);
  // Both balls die with the scene, so `a` and `b` must not be used after this line.
  world->replaceActiveScene("Empty");
  EXPECT_EQ(physics().bodyCount(), 0u);
  EXPECT_EQ(physics().colliderCount(), 0u);
  EXPECT_EQ(physics().jointCount(), 0u);
  EXPECT_EQ(physics().nativeObjectCount(), 0u);
  EXPECT_EQ(physics().nativeConstraintCount(), 0u);
  frames(2);
}

TEST_F(PhysicsTest, ObjectsThatSurviveLoadsKeepSimulating) {
  RigidBody& body = ball({0, 10, 0});
  floorMesh();
  Scenes::dontDestroyOnLoad(body.gameObject());
  frames(2);
  world->replaceActiveScene("Next");
  EXPECT_EQ(physics().bodyCount(), 1u);
  // The floor was not marked to survive, so the ball is the one object left.
  EXPECT_EQ(physics().nativeObjectCount(), 1u);
  const float before = body.transform().position().y;
  frames(2);
  EXPECT_LT(body.transform().position().y, before);
}

}  // namespace
}  // namespace hp
