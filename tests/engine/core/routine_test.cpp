/*
 * Measures on which frame a suspended routine goes on, and what ends it early. Waiter's routines
 * note the frame number or raise a counter when they resume, and the tests step a known number of
 * frames and compare. A started routine is tied to its component's object, so deactivating,
 * destroying or unloading that object ends it. At 60 frames a second a wait of 0.5 s takes 30
 * frames, the sum behind the numbers below.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class Waiter : public Component {
 public:
  std::vector<long long> resumedAt;  // frame numbers at which each routine step ran
  int finished = 0;

  Routine waitThenMark(double seconds) {
    co_await wait(seconds);
    resumedAt.push_back(Time::frameCount());
    ++finished;
  }
  Routine realtimeThenMark(double seconds) {
    co_await waitRealtime(seconds);
    resumedAt.push_back(Time::frameCount());
  }
  Routine countFrames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await nextFrame();
      resumedAt.push_back(Time::frameCount());
    }
  }
  Routine child(double seconds) {
    co_await wait(seconds);
    resumedAt.push_back(Time::frameCount());
  }
  Routine parent() {
    // Each 0.1 s is 6 frames, and the second child begins only once the first has ended, so two
    // waits take about 12 frames.
    co_await child(0.1);
    co_await child(0.1);
    ++finished;
  }
  Routine thrower() {
    // Suspending first makes the exception surface in a later resumption; without a co_await this
    // would be an ordinary function that throws at its caller.
    co_await nextFrame();
    throw std::runtime_error("boom");
  }
  Routine untilFlag() {
    co_await until([this] { return flag; });
    ++finished;
  }
  Routine awaitOther() {
    co_await startRoutine(waitThenMark(0.25));
    ++finished;
  }
  bool flag = false;
};

class RoutineTest : public test::WorldTest {
 protected:
  Waiter& waiter() {
    // The object is made on the first call, so its age depends on when a test first asks. The
    // pointer is not cleared when the object is destroyed, so waiter() must not be used
    // afterwards.
    if (!waiter_) waiter_ = &make("W").addComponent<Waiter>();
    return *waiter_;
  }
  Waiter* waiter_ = nullptr;
};

TEST_F(RoutineTest, HalfSecondOfScaledTimeResumesThirtyFramesLaterAt60Fps) {
  frame();  // frame 1
  // Started after frame 1, so 29 frames lead to frame 30 with nothing marked, and the next one,
  // 31, resumes it.
  waiter().startRoutine(waiter().waitThenMark(0.5));
  frames(29);
  EXPECT_TRUE(waiter().resumedAt.empty());
  frame();
  EXPECT_EQ(waiter().resumedAt, std::vector<long long>{31});
}

TEST_F(RoutineTest, ScaledWaitNeverResumesWhileTimeScaleIsZeroButRealtimeDoes) {
  waiter().startRoutine(waiter().waitThenMark(0.5));
  waiter().startRoutine(waiter().realtimeThenMark(0.5));
  Time::setTimeScale(0);
  // 120 frames are 2 s of real time and 0 s of game time; only waitThenMark raises finished, which
  // tells the two waits apart.
  frames(120);
  EXPECT_EQ(waiter().finished, 0);
  EXPECT_EQ(waiter().resumedAt.size(), 1u);  // the real-time wait did resume
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  Time::setTimeScale(1);
  frames(30);
  EXPECT_EQ(waiter().finished, 1);
}

TEST_F(RoutineTest, ATimeScaleThatIsNotANumberIsRefusedAndScaledWaitsStillEnd) {
  test::LogCapture log;
  waiter().startRoutine(waiter().waitThenMark(0.5));
  Time::setTimeScale(0.5f);
  // Each bad value must leave 0.5 in force and log one warning. A NaN let into game time would
  // make ordered comparisons with it false, and a wait might never end.
  for (const float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) Time::setTimeScale(bad);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_EQ(log.count(LogLevel::Warning, "time scale"), 2);
  frames(60);
  EXPECT_EQ(waiter().finished, 1);
  EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
  waiter().startRoutine(waiter().countFrames(100));
  frames(2);
  waiter().setEnabled(false);
  frames(2);
  EXPECT_EQ(waiter().resumedAt.size(), 4u);
  waiter().gameObject().setActive(false);
  frames(5);
  waiter().gameObject().setActive(true);
  frames(5);
  // Two marks came before the component was disabled and two while it was, none later:
  // reactivation does not revive the routine.
  EXPECT_EQ(waiter().resumedAt.size(), 4u);
  EXPECT_EQ(world->routines().liveCount(), 0u);
}

TEST_F(RoutineTest, TwoRoutinesOnOneComponentRunSideBySide) {
  waiter().startRoutine(waiter().countFrames(3));
  waiter().startRoutine(waiter().waitThenMark(1.0 / 60.0 * 2));
  frames(3);
  // countFrames marks frames 1, 2, 3; the 2-frame wait marks frame 2 between them.
  EXPECT_EQ(waiter().resumedAt, (std::vector<long long>{1, 2, 2, 3}));
}

TEST_F(RoutineTest, NestedRoutinesAndAwaitingAStartedRoutine) {
  waiter().startRoutine(waiter().parent());
  waiter().startRoutine(waiter().awaitOther());
  frames(20);
  EXPECT_EQ(waiter().finished, 3);  // parent, the awaited one, and awaitOther itself
  EXPECT_EQ(waiter().resumedAt.front(), 6);
}

TEST_F(RoutineTest, UntilResumesOnTheFirstLaterFrameThePredicateHolds) {
  waiter().startRoutine(waiter().untilFlag());
  frames(3);
  EXPECT_EQ(waiter().finished, 0);
  waiter().flag = true;
  frame();
  EXPECT_EQ(waiter().finished, 1);
}

TEST_F(RoutineTest, DestroyedOwnerIsNeverResumedAndItsFramesAreFreed) {
  waiter().startRoutine(waiter().countFrames(100));
  waiter().startRoutine(waiter().waitThenMark(10));
  // Neither routine could finish by itself in the five frames of this test, so a live count of 0
  // comes from the owner's destruction.
  frame();
  destroy(waiter().gameObject());
  frame();
  frames(3);
  EXPECT_EQ(world->routines().liveCount(), 0u);
}

TEST_F(RoutineTest, ExceptionIsLoggedWithItsOwnerAndEndsOnlyThatRoutine) {
  test::LogCapture log;
  waiter().startRoutine(waiter().thrower());
  waiter().startRoutine(waiter().countFrames(3));
  frames(3);
  EXPECT_EQ(log.count(LogLevel::Error, "Routine on W ended by an exception: boom"), 1);
  EXPECT_EQ(waiter().resumedAt.size(), 3u);
}

TEST_F(RoutineTest, SceneUnloadWithSuspendedRoutinesLeavesNothingBehind) {
  world->sceneManager().registerScene("Empty", [](Scene&) {});
  for (int i = 0; i < 50; ++i) waiter().startRoutine(waiter().waitThenMark(100));
  world->sceneManager().loadScene("Empty");
  frame();
  EXPECT_EQ(world->routines().liveCount(), 0u);
}

TEST_F(RoutineTest, RoutineCannotStartOnAnInactiveObject) {
  test::LogCapture log;
  waiter().gameObject().setActive(false);
  // A refused routine still yields a handle, which reports that it is not running.
  EXPECT_FALSE(waiter().startRoutine(waiter().countFrames(1)).running());
  EXPECT_TRUE(log.contains("Routine not started: W is inactive"));
}

}  // namespace
}  // namespace hp
