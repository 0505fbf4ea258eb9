// The ride through the player's controls: rebound keys, a pad, toggled tricks and a slower game.
#include <gtest/gtest.h>

#include "game/controls/control_settings.h"
#include "tests/game/ride/ride_fixture.h"

namespace hp::test {
namespace {

using B = InputBinding;

class RemappedRide : public RideTest {
 protected:
  ControlSettings& controls() { return world->get<ControlSettings>(); }
  // The key is released after the frame has run, so the press lasts for one frame. The release
  // itself is first seen by the caller's next frame.
  void tap(KeyCode key) {
    press(key);
    frame();
    release(key);
  }
  // The ragdoll template counts its builds, so a crash is recognised by its ragdoll. The count is
  // not reset within a test, so this stays true after the first crash.
  bool crashed() const { return ragdolls > 0; }
  void still() {
    record().rotateSpeedVertical = 0;  // a perfect orientation throughout
    record().rotateSpeedHorizontal = 0;
  }
};

TEST_F(RemappedRide, AReboundKeyPerformsItsTrickAndTheOldKeyNoLongerDoes) {
  ASSERT_TRUE(controls().bind(ActionGroup::Ride, int(RideAction::TrickDown), 0, B::key(KeyCode::K)).ok);
  ASSERT_TRUE(controls().bind(ActionGroup::Ride, int(RideAction::Grab), 0, B::key(KeyCode::Space)).ok);
  frame();
  takeOff();
  press(KeyCode::S);
  frames(3);
  EXPECT_EQ(rider->currentTrick, Trick::NONE) << "S is free now";
  press(KeyCode::K);
  frames(3);
  EXPECT_EQ(rider->currentTrick, Trick::SUPERMAN);
  // With K still held, a working grab would turn SUPERMAN into TAIL_GRAB, as Space does below.
  Input::pressMouseButton(0);
  frames(2);
  EXPECT_EQ(rider->currentTrick, Trick::SUPERMAN) << "the mouse is no grab any more";
  press(KeyCode::Space);
  frames(2);
  EXPECT_EQ(rider->currentTrick, Trick::TAIL_GRAB);
  release(KeyCode::K);
  frames(2);
  EXPECT_EQ(rider->currentTrick, Trick::NONE);
}

TEST_F(RemappedRide, APadPlaysTheTricksAndAHeldPadTrickFailsTheLanding) {
  still();
  frame();
  takeOff();
  Input::pressPadButton(PadButton::StickUp);
  frames(3);
  EXPECT_EQ(rider->currentTrick, Trick::ROTATE_VERTICAL);
  Input::pressPadButton(PadButton::South);
  frames(2);
  EXPECT_EQ(rider->currentTrick, Trick::NO_FOOTER) << "south is the grab modifier";
  // Neither pad button has been released, so the trick is still held as the wheels touch. still()
  // has already ruled out a bad orientation as the cause of the crash.
  touchDown();
  frame();
  EXPECT_TRUE(crashed());
}

TEST_F(RemappedRide, ToggledTricksStartAndEndOnPressesAndOneStillOnAtTouchdownFails) {
  controls().setToggleTricks(true);
  still();
  frame();
  takeOff();
  tap(KeyCode::S);
  frames(5);
  EXPECT_EQ(rider->currentTrick, Trick::SUPERMAN) << "on with one press, nothing held";
  tap(KeyCode::A);
  frame();
  EXPECT_EQ(rider->currentTrick, Trick::ROTATE_HORIZONTAL) << "another direction switches";
  tap(KeyCode::LeftShift);
  frame();
  EXPECT_EQ(rider->currentTrick, Trick::ONE_HANDER) << "the grab toggles on its own";
  // Direction and grab are separate toggles, so both need a second press before the rider is back
  // to no trick.
  tap(KeyCode::A);
  tap(KeyCode::LeftShift);
  frame();
  EXPECT_EQ(rider->currentTrick, Trick::NONE) << "the next press ends it";
  // Copied before touchdown, so the comparison with the run's score does not depend on what the
  // landing does to scoreThisJump.
  const int score = rider->scoreThisJump;
  EXPECT_GT(score, 0);
  touchDown();
  frame();
  EXPECT_FALSE(crashed());
  EXPECT_EQ(game->score, score);

  settle();
  takeOff();
  tap(KeyCode::W);
  frames(10);
  touchDown();
  frame();
  EXPECT_TRUE(crashed()) << "a toggled trick still on as the wheels touch counts as held";
}

TEST_F(RemappedRide, ATrickToggledOnDuringOneJumpIsOffForTheNext) {
  controls().setToggleTricks(true);
  still();
  rider->cantDieCheatMode = true;  // the tutorial forgives it, so the run goes on
  frame();
  takeOff();
  tap(KeyCode::S);
  frames(5);
  touchDown();
  frame();
  settle();
  takeOff();
  // No key is pressed in this jump, so a trick seen here could only be left over from the first
  // one.
  frames(3);
  EXPECT_EQ(rider->currentTrick, Trick::NONE);
}

TEST_F(RemappedRide, AToggledTailWhipIsATap) {
  controls().setToggleTricks(true);
  still();
  frame();
  takeOff();
  tap(KeyCode::D);
  frame();
  EXPECT_EQ(rider->currentTrick, Trick::NONE) << "the whip plays on by itself";
  // currentTrick is already back at NONE, so this flag is the sign that the tap did start the
  // whip.
  EXPECT_FALSE(rider->canOneButtonTrick);
  // Two seconds of air, longer than the 1.5 seconds that is the longest duration in the
  // TailWhipDuration test.
  frames(120);
  touchDown();
  frame();
  EXPECT_FALSE(crashed());
}

TEST_F(RemappedRide, AtHalfSpeedAHeldTrickScoresPerGameSecondNotPerFrame) {
  still();
  frame();
  takeOff();
  press(KeyCode::S);
  frames(30);
  const int fullSpeed = rider->scoreThisJump;
  // Released before touchdown, so that the first jump does not end with a held trick.
  release(KeyCode::S);
  touchDown();
  frame();
  settle();

  // Half speed halves the game time of a frame: 60 frames of 1/120 second equal the earlier 30
  // frames of 1/60 second. Scoring by frame would give twice the points.
  game->gameSpeed = 0.5f;
  takeOff();
  press(KeyCode::S);
  frames(60);  // the same half second of play
  EXPECT_EQ(rider->scoreThisJump, fullSpeed);
}

}  // namespace
}  // namespace hp::test
