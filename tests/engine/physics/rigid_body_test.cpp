/*
 * Checks single rigid bodies against hand-worked numbers: forces, gravity, drag, time scale,
 * kinematic motion and refused settings. Tests spawn a body, set it up, then advance frames of
 * 1/60 s and compare its velocity and transform. Many switch gravity off so that one effect can be
 * measured alone.
 */
#include <gtest/gtest.h>

#include "engine/core/template.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using test::PhysicsTest;

TEST_F(PhysicsTest, ImpulseOfTwentyUpGivesAOneKilogramBodyTwentyMetresPerSecond) {
  RigidBody& body = ball({0, 5, 0});
  body.addForce({0, 20, 0}, ForceMode::Impulse);
  // Read before any frame has run: an impulse changes the velocity at once, not at the next step.
  EXPECT_FLOAT_EQ(body.velocity().y, 20.0f);
  frame();
  // One step of gravity later it has slowed by g / 60 and risen by about a third of a metre.
  EXPECT_NEAR(body.velocity().y, 20.0f - 9.81f / 60.0f, 1e-3f);
  // Velocity is updated before position, so the step moves by 19.8365 / 60 = 0.3306. Moving with
  // the old velocity would give 0.3333, which is outside the tolerance.
  EXPECT_NEAR(body.transform().position().y, 5.0f + (20.0f - 9.81f / 60.0f) / 60.0f, 1e-3f);
}

// One push of 20 along X and the speed it should give. With a mass of 2, an impulse gives 20 / 2 =
// 10, while a velocity change ignores the mass and gives 20.
struct ModeCase {
  ForceMode mode;
  float mass;
  float expectedSpeed;  // after one 1/60 s frame, gravity off
};

TEST_F(PhysicsTest, ForceModesScaleByMassAndTimeAsDocumented) {
  const ModeCase cases[] = {
      {ForceMode::Impulse, 2.0f, 10.0f},
      {ForceMode::VelocityChange, 2.0f, 20.0f},
      {ForceMode::Force, 2.0f, 20.0f / 2.0f / 60.0f},
      {ForceMode::Acceleration, 2.0f, 20.0f / 60.0f},
  };
  for (const ModeCase& c : cases) {
    RigidBody& body = ball({0, 0, 0}, 0.5f, c.mass);
    body.setUseGravity(false);
    body.addForce({20, 0, 0}, c.mode);
    frame();
    EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f) << "mode " << static_cast<int>(c.mode);
    // A force lasts one step only.
    frame();
    EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f) << "mode " << static_cast<int>(c.mode);
    // The next ball spawns at the same spot, so this one has to be gone or the two would push each
    // other apart.
    destroy(body.gameObject());
    frame();
  }
}

TEST_F(PhysicsTest, FreeFallFollowsGravityAndWritesThePoseBack) {
  RigidBody& body = ball({0, 100, 0});
  frames(60);
  EXPECT_NEAR(body.velocity().y, -9.81f, 1e-3f);
  // Sixty steps, each using the already updated velocity, drop it 9.81 * (60 * 61 / 2) / 3600 =
  // 4.99 m, a little more than the exact 4.905.
  EXPECT_LT(body.transform().position().y, 100.0f - 4.5f);
  EXPECT_GT(body.transform().position().y, 100.0f - 5.2f);
  EXPECT_EQ(body.position(), body.transform().position());
}

TEST_F(PhysicsTest, TimeScaleZeroFreezesTheSimulation) {
  RigidBody& body = ball({0, 50, 0});
  body.setVelocity({3, 0, 0});
  frames(10);
  const Vec3 before = body.transform().position();
  const Vec3 velocityBefore = body.velocity();
  const long long steps = physics().stepCount();
  Time::setTimeScale(0);
  frames(30);
  EXPECT_EQ(physics().stepCount(), steps);
  EXPECT_EQ(body.transform().position(), before);
  EXPECT_EQ(body.velocity(), velocityBefore);
  Time::setTimeScale(1);
  frame();
  // Exactly one step: the thirty frozen frames must not be saved up and caught up on now.
  EXPECT_EQ(physics().stepCount(), steps + 1);
  EXPECT_LT(body.transform().position().y, before.y);
}

TEST_F(PhysicsTest, HalfTimeScaleStepsEveryOtherFrame) {
  Time::setTimeScale(0.5f);
  ball({0, 10, 0});
  frames(10);
  // At half speed a frame adds 1/120 s, so two frames are needed to fill one 1/60 s step.
  EXPECT_EQ(physics().stepCount(), 5);
}

TEST_F(PhysicsTest, CrashDebrisPlacedAfterSpawningStartsFromItsNewPose) {
  // The loose scooter is instantiated, then moved to the rider's pose, then kicked upwards.
  const Template scooter("LooseScooter", [](Transform* parent) -> GameObject& {
    GameObject& root = GameObject::create("LooseScooter", parent);
    root.addComponent<BoxCollider>(Vec3(0.3f, 0.2f, 1.0f));
    root.addComponent<RigidBody>(1.0f);
    return root;
  });
  GameObject& spawned = instantiate(scooter);
  spawned.transform().setPosition({4, 3, -2});
  spawned.transform().setRotation(angleAxis(90, axes::up));
  RigidBody& body = *spawned.getComponent<RigidBody>();
  // Kicked before the first frame, so the body must take over the moved pose without losing the
  // impulse.
  body.addForce(axes::up * 20.0f, ForceMode::Impulse);
  frame();
  const Vec3 p = spawned.transform().position();
  EXPECT_NEAR(p.x, 4.0f, 1e-4f);
  EXPECT_NEAR(p.z, -2.0f, 1e-4f);
  EXPECT_GT(p.y, 3.3f);
  EXPECT_NEAR(body.velocity().y, 20.0f - 9.81f / 60.0f, 1e-3f);
  EXPECT_LT(angleBetween(spawned.transform().rotation(), angleAxis(90, axes::up)), 0.01f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  GameObject& pusher = make("Pusher");
  pusher.transform().setPosition({-3, 0.5f, 0});
  pusher.addComponent<BoxCollider>(Vec3(1, 1, 1));
  RigidBody& kinematic = pusher.addComponent<RigidBody>();
  kinematic.setKinematic(true);
  RigidBody& target = ball({0, 0.5f, 0});
  // With no floor in this scene, gravity would drop the ball out of the pusher's path.
  target.setUseGravity(false);
  for (int i = 0; i < 60; ++i) {
    pusher.transform().translate({0.1f, 0, 0}, Space::World);
    frame();
  }
  // 60 moves of 0.1 take it from -3 to 3. Its front face is then at 3.5, so a ball that had been
  // passed through would still be near 0.
  EXPECT_NEAR(pusher.transform().position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-6f);  // gravity never moves it
  EXPECT_GT(target.transform().position().x, 3.4f);
}

TEST_F(PhysicsTest, TurningKinematicOffHandsTheBodyBackToGravity) {
  RigidBody& body = ball({0, 10, 0});
  body.setKinematic(true);
  frames(30);
  EXPECT_FLOAT_EQ(body.transform().position().y, 10.0f);
  body.setKinematic(false);
  frames(30);
  // Half a second of falling is about 1.27 m, which leaves it near 8.73.
  EXPECT_LT(body.transform().position().y, 9.0f);
}

TEST_F(PhysicsTest, DragSlowsABodyDown) {
  RigidBody& free = ball({0, 0, 0}, 0.5f, 1.0f, "Free");
  // Placed 5 m to the side so that the two balls never touch.
  RigidBody& dragged = ball({0, 0, 5}, 0.5f, 1.0f, "Dragged");
  for (RigidBody* b : {&free, &dragged}) {
    b->setUseGravity(false);
    b->setVelocity({10, 0, 0});
  }
  // After 60 steps the factor is about 0.14, so the dragged ball should be down to roughly 1.4
  // m/s.
  dragged.setDrag(2.0f);
  frames(60);
  EXPECT_NEAR(free.velocity().x, 10.0f, 1e-4f);
  // 1 / (1 + 2/60) per step over 60 steps.
  EXPECT_NEAR(dragged.velocity().x, 10.0f * std::pow(1.0f / (1.0f + 2.0f / 60.0f), 60.0f), 0.05f);
}

TEST_F(PhysicsTest, BadSettingsAreRefusedWithAWarning) {
  test::LogCapture log;
  RigidBody& body = ball({0, 0, 0});
  body.setMass(-3);
  body.setMass(std::nanf(""));
  body.setDrag(-1);
  // Still the mass the ball was created with: a refused value leaves the old setting in place.
  EXPECT_EQ(body.mass(), 1.0f);
  EXPECT_EQ(body.drag(), 0.0f);
  EXPECT_EQ(log.count(LogLevel::Warning, "mass must be positive"), 2);
  EXPECT_EQ(log.count(LogLevel::Warning, "drag must be finite"), 1);

  // One NaN reaching the velocity would spread to the position with the next step, so the whole
  // force has to be dropped.
  body.addForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
  EXPECT_EQ(body.velocity(), Vec3(0, 0, 0));
  EXPECT_TRUE(log.contains("force must be finite"));

  body.setEnabled(false);
  body.addForce({0, 20, 0}, ForceMode::Impulse);
  EXPECT_TRUE(log.contains("is not simulated"));
}

TEST_F(PhysicsTest, DisablingABodyKeepsItsMotionForWhenItReturns) {
  RigidBody& body = ball({0, 0, 0});
  body.setUseGravity(false);
  body.setVelocity({0, 0, 4});
  frames(2);
  body.setEnabled(false);
  frames(10);
  EXPECT_EQ(physics().bodyCount(), 0u);
  body.setEnabled(true);
  // Read before the next frame, so the velocity must be back as soon as the body is enabled.
  EXPECT_NEAR(body.velocity().z, 4.0f, 1e-5f);
}

}  // namespace
}  // namespace hp
