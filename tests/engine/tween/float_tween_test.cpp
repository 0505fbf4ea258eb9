/*
 * Runs float and colour tweens frame by frame and checks the values their setters receive, the
 * callbacks they fire and the moment they stop. A test starts a tween through Tweens, moves the
 * world on with frames(n) and then compares the number. Sixty frames make one second of unscaled
 * time, so a linear one-second tween is half done after 30. The time scale is shared global state,
 * so where a test sets it decides which frames it affects.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class FloatTweenTest : public test::WorldTest {
 protected:
  // The lambdas capture the fixture, so the tween reads its start from the member value and writes
  // its results back there. No ease is set here, which leaves the default in force unless the
  // caller chains setEase.
  TweenHandle tweenValue(float end, float duration) {
    return Tweens::to([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  float value = 0;
};

TEST_F(FloatTweenTest, FollowsTheDefaultEaseAndLandsOnItsEnd) {
  tweenValue(10.0f, 1.0f);
  frames(30);
  EXPECT_NEAR(value, 7.5f, 0.01f);  // OutQuad at half time
  // 61 frames in all, one more than the duration needs, so rounding in the summed frame times
  // cannot leave the tween just short of its end.
  frames(31);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(Tweens::liveCount(), 0u);
}

TEST_F(FloatTweenTest, TimeScaleZeroFreezesItAndOneRunsIt) {
  auto tween = tweenValue(10.0f, 1.0f).setEase(Ease::Linear);
  Time::setTimeScale(0.0f);
  frames(30);
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_TRUE(tween.isPlaying());
  Time::setTimeScale(1.0f);
  frames(30);
  EXPECT_NEAR(value, 5.0f, 0.01f);
  Time::setTimeScale(0.0f);
  frames(30);
  EXPECT_NEAR(value, 5.0f, 0.01f);
}

TEST_F(FloatTweenTest, IgnoringTheTimeScaleRunsWhileTheGameIsPaused) {
  tweenValue(10.0f, 1.0f).setEase(Ease::Linear).setIgnoreTimeScale();
  Time::setTimeScale(0.0f);
  frames(30);
  EXPECT_NEAR(value, 5.0f, 0.01f);
}

// 60 frames at half scale add up to 0.5 s of tween time, which is half of the one-second duration:
// 10 * 0.5 = 5.
TEST_F(FloatTweenTest, HalfTimeScaleTakesTwiceAsLong) {
  tweenValue(10.0f, 1.0f).setEase(Ease::Linear);
  Time::setTimeScale(0.5f);
  frames(60);
  EXPECT_NEAR(value, 5.0f, 0.01f);
}

TEST_F(FloatTweenTest, OnCompleteRunsExactlyOnce) {
  int completions = 0;
  int updates = 0;
  tweenValue(1.0f, 0.5f).onUpdate([&] { ++updates; }).onComplete([&] { ++completions; });
  // The tween needs 30 frames; the other 90 would expose a second completion. The update count may
  // be 30 or 31, because the summed frame times can fall just short of 0.5 s on the thirtieth
  // frame.
  frames(120);
  EXPECT_EQ(completions, 1);
  EXPECT_GE(updates, 30);
  EXPECT_LE(updates, 31);
}

TEST_F(FloatTweenTest, KeptTweenCompletesOnceAndStaysAtItsEnd) {
  int completions = 0;
  auto tween = tweenValue(1.0f, 0.5f).setAutoKill(false).onComplete([&] { ++completions; });
  frames(120);
  // Playing a kept tween that already stands at its end must neither move it nor complete it
  // again.
  tween.play();
  frames(10);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(tween.isActive());
  EXPECT_TRUE(tween.isComplete());
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(FloatTweenTest, DelayWaitsAndStartsFromTheValueAtThatMoment) {
  tweenValue(10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
  frames(15);
  EXPECT_FLOAT_EQ(value, 0.0f);
  value = 4.0f;  // changed by someone else during the delay
  // 15 frames finish the delay and 30 run half the tween, from 4 towards 10: 4 + 6 * 0.5 = 7. A
  // start value read at creation would give 5 instead.
  frames(15 + 30);
  EXPECT_NEAR(value, 7.0f, 0.05f);
}

TEST_F(FloatTweenTest, PauseHoldsPlayResumesKillStops) {
  int completions = 0;
  auto tween = tweenValue(10.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { ++completions; });
  frames(30);
  tween.pause();
  const float held = value;
  frames(30);
  EXPECT_FLOAT_EQ(value, held);
  EXPECT_FALSE(tween.isPlaying());
  tween.play();
  frames(15);
  EXPECT_NEAR(value, 7.5f, 0.05f);
  tween.kill();
  frames(60);
  EXPECT_NEAR(value, 7.5f, 0.05f);
  EXPECT_FALSE(tween.isActive());
  EXPECT_EQ(completions, 0);
  tween.play();  // a dead handle does nothing
  frames(5);
  EXPECT_NEAR(value, 7.5f, 0.05f);
}

TEST_F(FloatTweenTest, KillWithCompleteJumpsToTheEnd) {
  int completions = 0;
  auto tween = tweenValue(10.0f, 1.0f).onComplete([&] { ++completions; });
  frames(10);
  // The jump and the callback both happen inside kill, so they are checked before another frame
  // runs.
  tween.kill(true);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completions, 1);
  frames(60);
  EXPECT_EQ(completions, 1);
}

TEST_F(FloatTweenTest, RestartLoopsRunFromTheStartEachTimeAndCompleteOnce) {
  int completions = 0;
  tweenValue(10.0f, 1.0f).setEase(Ease::Linear).setLoops(3).onComplete([&] { ++completions; });
  frames(90);  // halfway through the second play
  EXPECT_NEAR(value, 5.0f, 0.05f);
  // 190 frames are about 3.17 s, just past the three one-second plays.
  frames(100);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(FloatTweenTest, YoyoLoopsComeBackAndEndlessLoopsNeverComplete) {
  tweenValue(10.0f, 1.0f).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);
  frames(90);
  // At 1.5 s the value is 5 on the way back, but a restarting loop would show 5 here too. The
  // final 0 is what tells the two loop types apart.
  EXPECT_NEAR(value, 5.0f, 0.05f);
  frames(40);
  EXPECT_FLOAT_EQ(value, 0.0f);

  float other = 0;
  int completions = 0;
  auto endless = Tweens::to([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.25f)
                     .setLoops(-1, LoopType::Yoyo)
                     .onComplete([&] { ++completions; });
  // Ten seconds hold 40 passes of 0.25 s, and none of them may count as a completion.
  frames(600);
  EXPECT_TRUE(endless.isPlaying());
  EXPECT_EQ(completions, 0);
}

TEST_F(FloatTweenTest, TweensStartedInsideCallbacksRun) {
  // The train's cycle: each tween starts the next one when it completes.
  float second = 0;
  tweenValue(1.0f, 0.5f).onComplete([&] {
    Tweens::to([&] { return second; }, [&](float v) { second = v; }, 2.0f, 0.5f);
  });
  // The two tweens take 30 frames each; the 10 spare frames leave room for the second one to start
  // a little after the first completes.
  frames(70);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_FLOAT_EQ(second, 2.0f);
}

TEST_F(FloatTweenTest, BadTimingSettingsAreLoggedAndReadAsZero) {
  test::LogCapture log;
  tweenValue(3.0f, -1.0f).setDelay(std::numeric_limits<float>::quiet_NaN());
  // With both settings read as zero, a single frame is enough to reach the end.
  frame();
  EXPECT_FLOAT_EQ(value, 3.0f);
  EXPECT_EQ(log.count(LogLevel::Warning, "duration"), 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "delay"), 1);
}

TEST_F(FloatTweenTest, ColourAndFadeTweens) {
  Color colour{1, 0, 0, 1};
  Tweens::color([&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0, 1, 0.5f}, 1.0f).setEase(Ease::Linear);
  frames(30);
  EXPECT_NEAR(colour.r, 0.5f, 0.01f);
  EXPECT_NEAR(colour.b, 0.5f, 0.01f);
  EXPECT_NEAR(colour.a, 0.75f, 0.01f);
  frames(31);
  // The end colour is compared as a whole without a tolerance, so the last step has to land on it
  // and not merely near it.
  EXPECT_EQ(colour, (Color{0, 0, 1, 0.5f}));

  Color faded{0.2f, 0.4f, 0.6f, 1};
  Tweens::fade([&] { return faded; }, [&](Color c) { faded = c; }, 0.0f, 1.0f);
  frames(61);
  EXPECT_EQ(faded, (Color{0.2f, 0.4f, 0.6f, 0}));
}

}  // namespace
}  // namespace hp
