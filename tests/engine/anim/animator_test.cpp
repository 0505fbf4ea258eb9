#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

// A rider whose arm joint sits two levels below the animator, as in an imported body model.
class AnimatorTest : public test::WorldTest {
 protected:
  AnimatorTest() {
    GameObject& body = make("Body");
    GameObject& spine = make("Spine", &body.transform());
    arm = &make("Arm", &spine.transform()).transform();
    animator = &body.addComponent<Animator>();
  }

  // Idle loops the arm from 0 to 90 degrees about X over one second; Trick is a half-second
  // one-shot that returns to Idle when it ends.
  std::shared_ptr<AnimatorController> riderController() {
    auto idle = std::make_shared<AnimationClip>("Idle", true);
    idle->rotationKey("Arm", 0, Vec3(0, 0, 0)).rotationKey("Arm", 1, Vec3(90, 0, 0)).event(0.5f, "IdleHalf");
    auto trick = std::make_shared<AnimationClip>("Trick", false);
    trick->rotationKey("Arm", 0, Vec3(0, 0, 45)).rotationKey("Arm", 0.5f, Vec3(0, 0, 45)).event(0, "TrickStart");
    auto c = std::make_shared<AnimatorController>("Rider");
    c->state("Idle", idle).state("Trick", trick).trigger("Flip").boolParameter("Posing");
    c->onTrigger("Idle", "Trick", "Flip", 0);
    c->afterExit("Trick", "Idle", 1.0f, 0);
    return c;
  }

  float armAngleX() const { return glm::degrees(glm::angle(arm->localRotation())); }

  Transform* arm = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerFiresItsTransitionOnceAndIsConsumed) {
  animator->setController(riderController());
  int trickStarts = 0;
  animator->animationEvent.subscribe([&](const std::string& name) { trickStarts += name == "TrickStart"; });

  animator->setTrigger("Flip");
  frame();
  EXPECT_EQ(animator->currentStateName(), "Trick");
  EXPECT_FALSE(animator->isTriggerSet("Flip"));

  frames(60);  // the one-shot ends and hands back to Idle, which must not re-enter Trick
  EXPECT_EQ(animator->currentStateName(), "Idle");
  frames(60);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_EQ(trickStarts, 1);
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionCanUseIt) {
  animator->setController(riderController());
  animator->setTrigger("Flip");
  animator->play("Trick");  // no transition from Trick uses Flip
  frame();
  EXPECT_EQ(animator->currentStateName(), "Trick");
  EXPECT_TRUE(animator->isTriggerSet("Flip"));
  frames(40);  // back in Idle, the pending trigger now fires
  EXPECT_EQ(animator->currentStateName(), "Trick");
  EXPECT_FALSE(animator->isTriggerSet("Flip"));
}

TEST_F(AnimatorTest, SpeedZeroFreezesClipTimeAndPoseAndSpeedScalesPlayback) {
  animator->setController(riderController());
  frames(15);
  const float time = animator->stateTime();
  const float angle = armAngleX();
  EXPECT_NEAR(time, 0.25f, 1e-3f);
  EXPECT_NEAR(angle, 22.5f, 0.1f);

  animator->setSpeed(0);
  animator->setTrigger("Flip");  // the transition happens, but time stays frozen in the new state
  frames(120);
  EXPECT_EQ(animator->currentStateName(), "Trick");
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
  animator->play("Idle");
  frames(30);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);

  animator->setSpeed(2);
  frames(15);
  EXPECT_NEAR(animator->stateTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, NegativeSpeedIsRefusedAsZero) {
  test::LogCapture log;
  animator->setController(riderController());
  animator->setSpeed(-1);
  EXPECT_EQ(animator->speed(), 0.0f);
  EXPECT_EQ(log.count(LogLevel::Warning, "speed"), 1);
}

TEST_F(AnimatorTest, MissingControllerResourceLeavesNoController) {
  world->resources().add<AnimatorController>("HumanScooter", riderController());
  animator->setController(riderController());
  test::LogCapture log;

  EXPECT_FALSE(animator->loadController("HumanBMX"));
  EXPECT_EQ(animator->controller(), nullptr);
  EXPECT_TRUE(log.contains("HumanBMX"));
  EXPECT_EQ(animator->currentStateName(), "");

  // Parameters without a controller are a single warning, not a crash or a flood.
  animator->setBool("Posing", true);
  animator->setTrigger("Flip");
  frames(3);
  EXPECT_EQ(log.count(LogLevel::Warning, "has no controller"), 1);

  EXPECT_TRUE(animator->loadController("HumanScooter"));
  ASSERT_NE(animator->controller(), nullptr);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ReplacingTheControllerRestartsAtItsDefaultStateWithDefaultParameters) {
  animator->setController(riderController());
  animator->setBool("Posing", true);
  frames(20);
  auto other = riderController();
  animator->setController(other);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
  EXPECT_FALSE(animator->getBool("Posing"));
}

TEST_F(AnimatorTest, BoolTransitionBlendsTheNewPoseIn) {
  auto idle = std::make_shared<AnimationClip>("Idle");
  idle->rotationKey("Arm", 0, Vec3(0, 0, 0));
  auto pose = std::make_shared<AnimationClip>("Pose");
  pose->rotationKey("Arm", 0, Vec3(80, 0, 0));
  auto c = std::make_shared<AnimatorController>("Poser");
  c->state("Idle", idle).state("Pose", pose).boolParameter("Posing");
  ASSERT_TRUE(c->onBool("Idle", "Pose", "Posing", true, 0.2f));
  ASSERT_TRUE(c->onBool("Pose", "Idle", "Posing", false, 0.2f));
  animator->setController(c);

  animator->setBool("Posing", true);
  frames(6);  // 0.1 s of a 0.2 s blend
  EXPECT_TRUE(animator->isInTransition());
  EXPECT_NEAR(armAngleX(), 40.0f, 1.0f);
  frames(12);
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_EQ(animator->currentStateName(), "Pose");
  EXPECT_NEAR(armAngleX(), 80.0f, 0.01f);

  animator->setBool("Posing", false);
  frames(20);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_NEAR(armAngleX(), 0.0f, 0.01f);
}

// Which joint each track moves is worked out once per pair of clips: a joint only the next clip
// moves blends in from its rest pose, a joint that goes away stops being posed, and a clip that
// gains a track afterwards poses it too.
TEST_F(AnimatorTest, JointsOnlyOneClipMovesBlendFromRestAndAGoneJointIsLeftAlone) {
  GameObject& head = make("Head", &animator->transform());
  head.transform().setLocalRotation(quatFromEuler({0, 0, 0}));
  auto idle = std::make_shared<AnimationClip>("Idle");
  idle->rotationKey("Arm", 0, Vec3(0, 0, 0));
  auto pose = std::make_shared<AnimationClip>("Pose");
  pose->rotationKey("Arm", 0, Vec3(80, 0, 0)).rotationKey("Head", 0, Vec3(60, 0, 0));
  auto c = std::make_shared<AnimatorController>("Poser");
  c->state("Idle", idle).state("Pose", pose).boolParameter("Posing");
  ASSERT_TRUE(c->onBool("Idle", "Pose", "Posing", true, 0.2f));
  animator->setController(c);
  frame();
  animator->setBool("Posing", true);
  frames(6);  // halfway
  EXPECT_NEAR(glm::degrees(glm::angle(head.transform().localRotation())), 30.0f, 1.0f);
  frames(12);
  EXPECT_NEAR(glm::degrees(glm::angle(head.transform().localRotation())), 60.0f, 0.01f);

  destroy(head);
  frames(2);
  EXPECT_NEAR(armAngleX(), 80.0f, 0.01f) << "the others are still posed";
  Transform& spine = *animator->transform().find("Spine");
  pose->rotationKey("Spine", 0, Vec3(0, 20, 0));  // the clip gains a track while it plays
  frame();
  EXPECT_NEAR(glm::degrees(glm::angle(spine.localRotation())), 20.0f, 0.01f);
}

TEST_F(AnimatorTest, LoopingClipRaisesItsEventOncePerPass) {
  animator->setController(riderController());
  int halves = 0;
  animator->animationEvent.subscribe([&](const std::string& name) { halves += name == "IdleHalf"; });
  frames(132);  // 2.2 s: passes 0.5 and 1.5
  EXPECT_EQ(halves, 2);
}

TEST_F(AnimatorTest, AnEventHandlerSwitchingItsAnimatorOffDoesNotCostTheNextAnimatorAFrame) {
  // The rider's animator hands over to a ragdoll at an event; the crowd behind it keeps time.
  animator->setController(riderController());
  Transform& crowdArm = make("Arm", &make("Crowd").transform()).transform();
  Animator& crowd = crowdArm.parent()->gameObject().addComponent<Animator>(riderController());
  animator->animationEvent.subscribe([&](const std::string& name) {
    if (name == "IdleHalf") animator->setEnabled(false);
  });
  frames(120);
  EXPECT_FALSE(animator->isActiveAndEnabled());
  EXPECT_NEAR(crowd.normalizedTime(), 2.0f, 1e-3f);
}

TEST(AnimatorControllerTest, RefusesTransitionsThatCouldNeverBeRightOrWouldAlwaysFire) {
  test::LogCapture log;
  AnimatorController c("Crowd");
  c.state("Idle", nullptr).state("Cheer", nullptr).boolParameter("Cheering").trigger("Wave");
  EXPECT_FALSE(c.onTrigger("Idle", "Missing", "Wave"));
  EXPECT_FALSE(c.onTrigger("Idle", "Cheer", "Cheering"));  // a bool used as a trigger
  EXPECT_FALSE(c.transition({"Idle", "Cheer", {}, 0.1f, {}}));
  EXPECT_TRUE(c.onBool("Idle", "Cheer", "Cheering", true));
  EXPECT_EQ(c.transitions().size(), 1u);
  EXPECT_EQ(log.count(LogLevel::Warning, "ignored"), 3);
}

}  // namespace
}  // namespace hp
