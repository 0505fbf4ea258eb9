// The rider controller's frame: input to trick and speeds, rotation, and the upright rule.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "tests/game/ride/ride_fixture.h"

namespace hp::test {
namespace {

// The length of one test step in seconds, used to work out the expected speeds and angles.
constexpr float kFrame = 1.0f / 60.0f;

using ScooterFrame = RideTest;

TEST_F(ScooterFrame, NothingMovesOrScoresWhileNoRunIsPlaying) {
  frame();
  game->isPlaying = false;
  takeOff();
  rider->currentRotateSpeedVertical = 200;
  for (KeyCode key : {KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D}) press(key);
  frames(30);
  EXPECT_EQ(rider->transform().localRotation(), Quat(1, 0, 0, 0));
  EXPECT_EQ(rider->currentTrick, Trick::NONE);
  EXPECT_EQ(rider->scoreThisJump, 0);
  EXPECT_EQ(rider->currentRotateSpeedVertical, 200.0f);
  // The next test finds this line once per frame while a trick runs, so its absence shows that no
  // trick was processed.
  EXPECT_FALSE(log.contains("trick is "));
}

TEST_F(ScooterFrame, FlipKeyOnTheRampScoresWhileTheRiderStaysUpright) {
  frame();
  press(KeyCode::W);
  frames(10);
  EXPECT_EQ(rider->currentTrick, Trick::ROTATE_VERTICAL);
  // A flip is worth 6 points, so ten frames at full speed give 60.
  EXPECT_EQ(rider->scoreThisJump, 60);
  EXPECT_EQ(littleScore->text(), "+ 60");
  EXPECT_GT(rider->currentRotateSpeedVertical, 0.0f);
  // The flip speed builds up on the ramp, but the upright rule keeps it from turning the rider
  // until take-off.
  EXPECT_EQ(rider->transform().localEulerAngles(), Vec3(0, 0, 0));
  EXPECT_EQ(log.count("trick is ROTATE_VERTICAL"), 10);
}

TEST_F(ScooterFrame, FlipAndSpinKeysTogetherBuildOnlyTheFlip) {
  frame();
  takeOff();
  rider->currentRotateSpeedHorizontal = 100;
  press(KeyCode::W);
  press(KeyCode::A);
  frame();
  EXPECT_EQ(rider->currentTrick, Trick::ROTATE_VERTICAL);
  EXPECT_EQ(rider->currentRotateSpeedHorizontal, 100.0f);                         // neither grows nor decays
  // One frame moves the speed from 0 towards 280 by 4/60 of the way, which is about 18.67.
  EXPECT_NEAR(rider->currentRotateSpeedVertical, 280.0f * 4.0f * kFrame, 1e-3f);  // 0.7 x 400, at rate 4
}

TEST_F(ScooterFrame, PointerOverTheInterfaceBlocksOnlyTheKeyboardFlip) {
  frame();
  takeOff();
  press(KeyCode::W);
  Input::setPointerOverUI(true);
  frame();
  EXPECT_EQ(rider->currentTrick, Trick::NONE);
  // W is still held here. The mouse adds the grab, and the direction combined with it is accepted
  // even though the flip alone was blocked.
  Input::pressMouseButton(0);
  frame();
  EXPECT_EQ(rider->currentTrick, Trick::NO_FOOTER);
}

TEST_F(ScooterFrame, LockedSupermanFallsThroughToNoTrick) {
  lock("Superman");
  frame();
  takeOff();
  press(KeyCode::S);
  frames(5);
  EXPECT_EQ(rider->currentTrick, Trick::NONE);
  EXPECT_EQ(rider->scoreThisJump, 0);
  // This text records whatever it is given, so an empty history means that nothing was ever
  // displayed, not that it was cleared again.
  EXPECT_TRUE(infoOne->history.empty());
}

TEST_F(ScooterFrame, SpeedsDecayTowardsRestWithoutATrick) {
  frame();
  takeOff();
  rider->currentRotateSpeedVertical = 300;
  rider->currentRotateSpeedHorizontal = -120;
  frame();
  // One frame closes 1.5/60 = 0.025 of the distance to zero and keeps 0.975: 300 becomes 292.5 and
  // -120 becomes -117.
  const float keep = 1.0f - 1.5f * kFrame;  // the record's slow-down rate of 1.5
  EXPECT_NEAR(rider->currentRotateSpeedVertical, 300 * keep, 1e-3f);
  EXPECT_NEAR(rider->currentRotateSpeedHorizontal, -120 * keep, 1e-3f);
}

TEST_F(ScooterFrame, LerpStepIsClampedAtTheTarget) {
  frame();
  takeOff();
  record().speedUpOverSpin = 600;  // 10 per frame: past the target without the clamp
  press(KeyCode::W);
  // An unclamped step of 10 would take the speed from 0 to 2800 in the first frame. Clamped to 1
  // it lands on 280 and stays there in the second, so the check needs no tolerance.
  frames(2);
  EXPECT_EQ(rider->currentRotateSpeedVertical, 280.0f);
}

TEST_F(ScooterFrame, TurnsAboutLocalForwardThenLocalUp) {
  frame();
  takeOff();
  rider->transform().setLocalEulerAngles({10, 20, 30});
  const Quat before = rider->transform().localRotation();
  rider->startRoutine(rider->cantInteruptTrick(10));  // no input: the speeds hold
  // At 60 frames per second this turns the rider by 10 degrees in the frame, and the 300 below by
  // 5.
  rider->currentRotateSpeedVertical = 600;
  rider->currentRotateSpeedHorizontal = 300;
  frame();
  // Multiplying on the right turns about the rider's own axes. The order matters, because the
  // second turn uses the up axis as the first one has left it.
  const Quat expected = before * glm::angleAxis(glm::radians(600 * kFrame), axes::forward) *
                        glm::angleAxis(glm::radians(300 * kFrame), axes::up);
  const Quat actual = rider->transform().localRotation();
  // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1
  // when the two agree.
  EXPECT_NEAR(std::fabs(glm::dot(actual, expected)), 1.0f, 1e-5f);
  EXPECT_FALSE(rider->canDoTrick);
}

TEST_F(ScooterFrame, OnTheRampTheRiderSnapsToOneOfTwoHeadings) {
  struct Case {
    Vec3 euler;
    float yaw;
  };
  // Of these yaws, 101 and 250 snap to 180, while 100, 300 and 330 snap to 0. One limit therefore
  // lies between 100 and 101, the other between 250 and 300. Pitch and roll are cleared in both
  // cases.
  const Case cases[] = {{{0, 250, 0}, 180}, {{0, 300, 0}, 0},     {{0, 100, 0}, 0},
                        {{0, 101, 0}, 180}, {{40, 250, 70}, 180}, {{0, 330, 15}, 0}};
  frame();
  for (const Case& c : cases) {
    rider->transform().setLocalEulerAngles(c.euler);
    frame();
    EXPECT_EQ(rider->transform().localEulerAngles(), Vec3(0, c.yaw, 0))
        << c.euler.x << " " << c.euler.y << " " << c.euler.z;
  }
}

TEST_F(ScooterFrame, LoopSoundIsSilentInTheAir) {
  AudioSource& loop = rider->gameObject().addComponent<AudioSource>();
  rider->skateLoop = &loop;
  frame();
  EXPECT_TRUE(log.contains("Scooter controller start called"));
  takeOff();
  frame();
  EXPECT_EQ(loop.volume, 0.0f);
  touchDown();
  frame();
  EXPECT_EQ(loop.volume, 1.0f);
}

}  // namespace
}  // namespace hp::test
