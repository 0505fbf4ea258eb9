/*
 * Runs the frame pacer against a fake clock, so timing can be checked without real waiting. Each
 * test makes a first waitForNextFrame() call to begin the schedule, then adds work, late wake-ups
 * or hitches and compares the fake time with the target. The returned value is the time since the
 * previous frame start.
 */
#include "platform/timing/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace hp::platform {
namespace {

// A clock that advances only when slept on, spun on (each read costs a little time) or when
// the test says a frame's work took time.
struct FakeClock {
  double t = 100.0;
  double readCost = 0.0001;
  double sleepOvershoot = 0.0;
  std::vector<double> sleeps;

  PacingClock clock() {
    // Reading moves time forward, so a loop that spins on the clock ends. Both functions hold
    // `this`, so the FakeClock has to outlive the pacer and must not be moved.
    return {[this] { return t += readCost; },
            [this](double s) {
              sleeps.push_back(s);
              t += s + sleepOvershoot;
            }};
  }
};

TEST(FramePacer, FrameStartsFollowTheTargetRateExactly) {
  for (int rate : {60, 30}) {
    FakeClock fake;
    FramePacer pacer(fake.clock());
    pacer.waitForNextFrame(rate);
    const double first = fake.t;
    for (int i = 0; i < 600; ++i) {
      fake.t += 0.004;  // the frame's work
      pacer.waitForNextFrame(rate);
    }
    // Averaging over 600 frames exposes drift. One late clock read of 0.0001 s adds under 2e-7 per
    // frame, but losing that much in every frame would exceed the 1e-6 allowed.
    EXPECT_NEAR((fake.t - first) / 600.0, 1.0 / rate, 1e-6) << rate;
  }
}

TEST(FramePacer, SleepsCoarselyThenSpinsToTheDeadline) {
  FakeClock fake;
  fake.sleepOvershoot = 0.0015;  // sleep wakes late, but inside the spin margin
  FramePacer pacer(fake.clock());
  pacer.waitForNextFrame(60);
  const double start = fake.t;
  const double delta = pacer.waitForNextFrame(60);
  // The opening call has nothing to wait for, so this one sleep belongs to the second call.
  ASSERT_EQ(fake.sleeps.size(), 1u);
  EXPECT_LT(fake.sleeps[0], 1.0 / 60 - pacer.spinMargin + 1e-3);
  EXPECT_NEAR(fake.t - start, 1.0 / 60, 2e-4);
  EXPECT_NEAR(delta, 1.0 / 60, 3e-4);
}

TEST(FramePacer, LateWakeUpIsMadeUpByTheNextFrame) {
  FakeClock fake;
  FramePacer pacer(fake.clock());
  pacer.waitForNextFrame(60);
  const double start = fake.t;
  fake.sleepOvershoot = 0.006;  // one wake-up far too late
  pacer.waitForNextFrame(60);
  fake.sleepOvershoot = 0;
  pacer.waitForNextFrame(60);
  // Deadlines follow the schedule, not the actual wake-up. The second frame starts late, yet the
  // third still lands two periods after `start`.
  EXPECT_NEAR(fake.t - start, 2.0 / 60, 2e-4);
}

TEST(FramePacer, AFrameFarOverTimeStartsAFreshScheduleInsteadOfRushing) {
  FakeClock fake;
  FramePacer pacer(fake.clock());
  pacer.waitForNextFrame(60);
  fake.t += 0.5;  // a hitch of many frames
  const double delta = pacer.waitForNextFrame(60);
  EXPECT_GT(delta, 0.5);
  const double afterHitch = fake.t;
  // Half a second is 30 periods at 60 Hz. Catching up would give a run of frames without waits;
  // instead the next one is a full period after the hitch.
  const double next = pacer.waitForNextFrame(60);
  EXPECT_NEAR(next, 1.0 / 60, 3e-4);
  EXPECT_NEAR(fake.t - afterHitch, 1.0 / 60, 3e-4);
}

TEST(FramePacer, RateIsReadAnewEveryFrame) {
  FakeClock fake;
  FramePacer pacer(fake.clock());
  pacer.waitForNextFrame(60);
  EXPECT_NEAR(pacer.waitForNextFrame(60), 1.0 / 60, 3e-4);
  // The new rate applies to the very wait it is passed to.
  EXPECT_NEAR(pacer.waitForNextFrame(30), 1.0 / 30, 3e-4);
  EXPECT_NEAR(pacer.waitForNextFrame(30), 1.0 / 30, 3e-4);
}

TEST(FramePacer, ZeroOrNegativeRateRunsUnpaced) {
  for (int rate : {0, -1}) {
    FakeClock fake;
    FramePacer pacer(fake.clock());
    pacer.waitForNextFrame(rate);
    fake.t += 0.001;
    // Only the 1 ms of work and a few clock reads pass between the calls.
    EXPECT_NEAR(pacer.waitForNextFrame(rate), 0.001, 3e-4) << rate;
    EXPECT_TRUE(fake.sleeps.empty());
  }
}

}  // namespace
}  // namespace hp::platform
