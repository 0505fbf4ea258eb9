/*
 * Drives pairs of jointed limbs through the physics world and checks the joints from outside, by
 * where the limbs end up. The fixture lays a floor and two one-kilogram capsules whose inner ends
 * meet at (0, 3, 0). A test then adds a joint to the lower limb, configures it and runs frames,
 * and most read the distance between the two ends as a measure of how well the joint holds. Later
 * tests cover how a joint connects, lets go and reconnects as its bodies come and go.
 */
#include <gtest/gtest.h>

#include "engine/physics/joints.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using test::PhysicsTest;

// Two capsule limbs end to end along X, joined at x = 0: a forearm on an upper arm.
class JointTest : public PhysicsTest {
 protected:
  RigidBody& limb(const char* name, float x) {
    GameObject& object = make(name);
    object.transform().setPosition({x, 3, 0});
    object.addComponent<CapsuleCollider>(0.1f, 1.0f, Axis::X);
    return object.addComponent<RigidBody>(1.0f);
  }
  /// Distance between where each limb thinks the shared pivot is.
  float gap() const {
    // At the start both points are (0, 3, 0): -0.5 + 0.5 for the upper limb and 0.5 - 0.5 for the
    // lower one, so the gap begins at zero.
    const Vec3 fromUpper = upper->transform().transformPoint({0.5f, 0, 0});
    const Vec3 fromLower = lower->transform().transformPoint({-0.5f, 0, 0});
    return glm::length(fromUpper - fromLower);
  }
  void SetUp() override {
    floorMesh();
    upper = &limb("UpperArm", -0.5f);
    lower = &limb("Forearm", 0.5f);
  }
  RigidBody* upper = nullptr;
  RigidBody* lower = nullptr;
};

TEST_F(JointTest, TwoBodyHingeStaysConnectedThroughAFallAndAKick) {
  HingeJoint& hinge = lower->gameObject().addComponent<HingeJoint>();
  hinge.setConnectedBody(upper);
  hinge.setAnchor({-0.5f, 0, 0});
  hinge.setAxis({0, 0, 1});
  frame();
  EXPECT_TRUE(hinge.connected());
  // The z part pushes along the hinge axis, a direction in which the joint must not let the limbs
  // slide apart.
  lower->addForce({0, 6, 3}, ForceMode::Impulse);
  float worst = 0;
  for (int i = 0; i < 240; ++i) {
    frame();
    // Sampled every frame, because a joint that stretches and snaps back would look fine at the
    // end.
    worst = std::max(worst, gap());
  }
  EXPECT_LT(worst, 0.05f);
  EXPECT_LT(upper->transform().position().y, 0.5f);  // it fell to the floor, together
}

TEST_F(JointTest, NestedLimbsStayConnectedWhenTheirTemplateIsMovedAfterSpawning) {
  // Ragdoll bones sit under one another; both bodies write their pose back every step.
  lower->transform().setParent(&upper->transform());
  HingeJoint& hinge = lower->gameObject().addComponent<HingeJoint>();
  hinge.setConnectedBody(upper);
  hinge.setAnchor({-0.5f, 0, 0});
  hinge.setAxis({0, 0, 1});
  // The move comes before the first frame, while the limbs were spawned around x = 0. Simulating
  // from the spawn pose would leave the upper limb near -0.5 and fail the check on x below.
  upper->transform().setPosition({2, 4, 1});
  lower->addForce({0, 0, 2}, ForceMode::Impulse);
  float worst = 0;
  for (int i = 0; i < 180; ++i) {
    frame();
    worst = std::max(worst, gap());
  }
  EXPECT_TRUE(hinge.connected());
  EXPECT_LT(worst, 0.05f);
  EXPECT_GT(upper->transform().position().x, 1.0f);  // it started from where it was moved to
  EXPECT_LT(upper->transform().position().y, 0.5f);
}

TEST_F(JointTest, AHingeWithoutAConnectedBodySwingsAboutAFixedPointInTheWorld) {
  // The fixture's `upper` pointer is not cleared by this, so gap() must not be called in this
  // test.
  destroy(upper->gameObject());
  HingeJoint& hinge = lower->gameObject().addComponent<HingeJoint>();
  hinge.setAnchor({-0.5f, 0, 0});  // the world point (0, 3, 0)
  hinge.setAxis({0, 0, 1});
  frame();
  EXPECT_TRUE(hinge.connected());
  float lowest = 3.0f;
  for (int i = 0; i < 120; ++i) {
    frame();
    // The limb's centre lies half its length from the pivot, so a fixed pivot keeps this distance
    // at 0.5 at every angle.
    ASSERT_NEAR(glm::length(lower->transform().position() - Vec3(0, 3, 0)), 0.5f, 0.03f) << "frame " << i;
    lowest = std::min(lowest, lower->transform().position().y);
  }
  // Hanging straight down puts the centre at 3 - 0.5 = 2.5.
  EXPECT_LT(lowest, 2.55f);  // it swung right down below the pivot
}

TEST_F(JointTest, HingeLimitsHoldTheBend) {
  upper->setKinematic(true);  // the shoulder holds still
  HingeJoint& hinge = lower->gameObject().addComponent<HingeJoint>();
  hinge.setConnectedBody(upper);
  hinge.setAnchor({-0.5f, 0, 0});
  hinge.setAxis({0, 0, 1});
  hinge.setLimits(-30, 30);
  frames(180);  // gravity drags the forearm down against the limit
  // The sign depends on which way the hinge counts, so only the size of the bend is compared. The
  // lower bound shows the forearm really dropped; the upper one allows the 30 degree limit a
  // little give.
  const float droop = std::fabs(hinge.angle());
  EXPECT_GT(droop, 20.0f);
  EXPECT_LT(droop, 34.0f);
  EXPECT_LT(gap(), 0.05f);
}

TEST_F(JointTest, ConeTwistJointKeepsTheLimbsTogetherWithinItsCone) {
  upper->setKinematic(true);
  ConeTwistJoint& joint = lower->gameObject().addComponent<ConeTwistJoint>();
  joint.setConnectedBody(upper);
  joint.setAnchor({-0.5f, 0, 0});
  joint.setAxis({1, 0, 0});
  joint.setLimits(25, 25, 10);
  frames(180);
  EXPECT_TRUE(joint.connected());
  EXPECT_LT(gap(), 0.05f);
  const Vec3 along = lower->transform().right();
  // The upper limb is kinematic and stays aligned with world X, so the angle to X is the swing.
  // Rounding can push the dot product just past 1, where acos would return NaN, hence the clamp.
  const float swing = glm::degrees(std::acos(std::clamp(along.x, -1.0f, 1.0f)));
  EXPECT_GT(swing, 15.0f);
  EXPECT_LT(swing, 30.0f);
}

TEST_F(JointTest, DestroyingTheConnectedBodyFreesTheLimbInsteadOfPinningIt) {
  HingeJoint& hinge = lower->gameObject().addComponent<HingeJoint>();
  hinge.setConnectedBody(upper);
  hinge.setAnchor({-0.5f, 0, 0});
  frame();
  ASSERT_EQ(physics().nativeConstraintCount(), 1u);
  destroy(upper->gameObject());
  frames(120);
  // Losing the connected body is not the same as never having had one: the hinge must not turn
  // into a pin to the world as in the test above.
  EXPECT_FALSE(hinge.connected());
  EXPECT_EQ(physics().nativeConstraintCount(), 0u);
  EXPECT_LT(lower->transform().position().y, 0.3f);  // fell to the floor
}

TEST_F(JointTest, AJointReconnectsWhenItsBodyIsReenabled) {
  HingeJoint& hinge = lower->gameObject().addComponent<HingeJoint>();
  hinge.setConnectedBody(upper);
  hinge.setAnchor({-0.5f, 0, 0});
  frame();
  upper->setEnabled(false);
  frame();
  EXPECT_FALSE(hinge.connected());
  upper->setEnabled(true);
  frame();
  // No second setConnectedBody call is made; the hinge has to remember its partner while that body
  // is disabled.
  EXPECT_TRUE(hinge.connected());
}

TEST_F(JointTest, AJointWithoutABodyOfItsOwnSaysSo) {
  test::LogCapture log;
  GameObject& loose = make("Loose");
  HingeJoint& hinge = loose.addComponent<HingeJoint>();
  hinge.setConnectedBody(upper);
  frames(3);
  EXPECT_FALSE(hinge.connected());
  // Three frames ran but one warning is expected, so the joint must not repeat it each frame.
  EXPECT_EQ(log.count(LogLevel::Warning, "needs a RigidBody on the same object"), 1);
}

}  // namespace
}  // namespace hp
