// Trick routines, the streak rule and the one-button tail whip, on the ride fixture.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/tween_animation.h"
#include "tests/game/ride/ride_fixture.h"

namespace hp::test {
namespace {

using Tricks = RideTest;

// Counts whole lines that equal the text, so a line that merely contains it is not counted.
int countOf(const std::vector<std::string>& lines, const std::string& text) {
  return int(std::count(lines.begin(), lines.end(), text));
}

// The key is down for 20 + 100 = 120 frames. The chosen trick is logged on all of them, yet the
// title appears once and the pause is logged once, which shows that holding the key does not start
// the routine again.
TEST_F(Tricks, HeldTrickStartsOneRoutineAndHoldsItsPoseUntilReleased) {
  frame();
  takeOff();
  press(KeyCode::S);
  frames(20);  // 0.33 s: playing at the row's speed
  EXPECT_EQ(animator->speed(), 2.0f);
  frames(100);  // past the 0.5 s pause point
  EXPECT_EQ(animator->speed(), 0.0f);
  EXPECT_EQ(countOf(infoOne->history, "SUPERMAN"), 1);
  EXPECT_EQ(log.count("pausing anim"), 1);
  EXPECT_EQ(log.count("trick is SUPERMAN"), 120);
  release(KeyCode::S);
  frame();
  EXPECT_EQ(animator->speed(), 1.0f);
  EXPECT_EQ(rider->previousTrick, Trick::NONE);
}

TEST_F(Tricks, SwitchingTricksStartsTheSecondRoutineInTheSameFrame) {
  frame();
  takeOff();
  press(KeyCode::S);
  frames(3);
  // The release and the new press both fall between two frames, so the next frame sees A in place
  // of S with no idle frame in between.
  release(KeyCode::S);
  press(KeyCode::A);
  frame();
  EXPECT_EQ(infoOne->history, (std::vector<std::string>{"SUPERMAN", "Horizontal"}));
  EXPECT_EQ(rider->previousTrick, Trick::ROTATE_HORIZONTAL);
}

TEST_F(Tricks, StreakRule) {
  struct Case {
    const char* what;
    float spun, flipped;  // the rotation sums before the trick
    int heldFrames;
    int streak;
  };
  // A sum of 400 is past a full turn of 360, and each sum past it adds one to the streak: both
  // give 2, the spin alone gives 1. In the first row 18 frames are 0.3 s, so the trick ends before
  // the streak is counted, although it is still recorded as the previous real trick.
  const Case cases[] = {
      {"released at 0.3 s, before the streak step", 400, 400, 18, 0},
      {"held through, both sums over a full turn", 400, 400, 60, 2},
      {"held through, only the spin over", 400, 0, 60, 1},
      {"held through, neither over", 0, 0, 60, 0},
  };
  for (const Case& c : cases) {
    // Streak, rotation sums and previous trick must not carry over from the case before, so each
    // case gets a new world. The feedback counts are cleared separately because the fixture holds
    // them outside it.
    world = std::make_unique<World>(3);
    feedbackPlays.clear();
    build();
    players->currentPlayer = XPStats{};
    record().rotateSpeedVertical = 0;  // the trick itself turns the rider no further
    frame();
    takeOff();
    counter->angle_y = c.spun;
    counter->angle_z = c.flipped;
    press(KeyCode::S);
    frames(c.heldFrames);
    release(KeyCode::S);
    frames(60);
    EXPECT_EQ(rider->tricksInRow, c.streak) << c.what;
    EXPECT_EQ(feedbackPlays["air"], c.streak) << c.what;
    EXPECT_EQ(rider->previousRealTrick, Trick::SUPERMAN) << c.what;
  }
}

TEST_F(Tricks, RepeatingATrickKeepsTheStreakAndAlternatingGrowsIt) {
  record().rotateSpeedVertical = 0;
  record().rotateSpeedHorizontal = 0;
  frame();
  takeOff();
  // Only the spin sum is past a full turn, and with both rotate speeds at zero the tricks add no
  // turning, so a trick that counts is worth one step. The second S in a row adds nothing, and
  // changing to A takes the streak from 1 to 2.
  counter->angle_y = 400;
  const auto holdFor = [this](KeyCode key, int heldFrames) {
    press(key);
    frames(heldFrames);
    release(key);
    frames(2);
  };
  holdFor(KeyCode::S, 45);
  EXPECT_EQ(rider->tricksInRow, 1);
  holdFor(KeyCode::S, 45);
  EXPECT_EQ(rider->tricksInRow, 1);
  holdFor(KeyCode::A, 45);
  EXPECT_EQ(rider->tricksInRow, 2);

  // Once a streak runs, every scoring frame shows the streak line.
  scoreMini->history.clear();
  press(KeyCode::S);
  frames(3);
  EXPECT_EQ(countOf(scoreMini->history, "Streak x2 Points!!!"), 3);
}

TEST_F(Tricks, TailWhipLastsByTheSpinSpeedBand) {
  struct Case {
    float speed;
    float seconds;
  };
  // The slowest whip belongs to speeds above 700: 701 gives 1.5 s, while 700 itself falls in the
  // next band with 0.75 s. Below that, a lower speed gives a longer whip.
  const Case cases[] = {{701, 1.5f}, {700, 0.75f}, {600, 0.8f}, {500, 1.0f}};
  for (const Case& c : cases) {
    world = std::make_unique<World>(3);
    build();
    players->currentPlayer = XPStats{};
    record().rotateSpeedHorizontal = c.speed;
    frame();
    takeOff();
    press(KeyCode::D);
    frame();
    release(KeyCode::D);
    EXPECT_EQ(tweens->tailWhip->duration, c.seconds) << c.speed;
    EXPECT_FALSE(rider->canOneButtonTrick) << c.speed;
    // Adding 0.5 rounds to the nearest frame instead of cutting off. For 0.75 s this is 45 frames:
    // with the frame already run, the flag is checked as still off after 44 and as on again after
    // 47.
    const int whipFrames = int(c.seconds * 60.0f + 0.5f);
    frames(whipFrames - 2);
    EXPECT_FALSE(rider->canOneButtonTrick) << c.speed;
    frames(3);
    EXPECT_TRUE(rider->canOneButtonTrick) << c.speed;
    EXPECT_EQ(rider->currentRotateSpeedHorizontal, 0.0f) << c.speed;  // the whip builds no speed
  }
}

TEST_F(Tricks, PressingTheWhipAgainMidWhipNeitherRestartsItNorStopsItScoring) {
  frame();
  takeOff();
  press(KeyCode::D);
  frames(2);
  release(KeyCode::D);
  frames(28);
  const int before = rider->scoreThisJump;
  // About half a second into the whip the key goes down again. The tween start stays logged once
  // and the two frames still add 6 points, even though the title is shown a second time.
  press(KeyCode::D);
  frames(2);
  EXPECT_EQ(log.count("Plahying tail whip"), 1);
  EXPECT_EQ(rider->scoreThisJump, before + 6);
  EXPECT_EQ(countOf(infoOne->history, "TAIL WHIP"), 2);  // a fresh press starts a fresh routine
}

}  // namespace
}  // namespace hp::test
