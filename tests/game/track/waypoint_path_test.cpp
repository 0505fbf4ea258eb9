#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/track/height_controller.h"
#include "game/track/height_trigger.h"
#include "game/track/path_container.h"
#include "game/track/spline_move_maf.h"
#include "tests/game/track/track_fixture.h"

namespace hp::test {
namespace {

// A waypoint place: a three-point path whose two ends are the height-stepped waypoints, and a
// mover on it.
class WaypointPathTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    GameObject& path = make("Path");
    container = &path.addComponent<PathContainer>();
    first = &make("Waypoint 0", &path.transform()).transform();
    make("Waypoint 5", &path.transform()).transform().setPosition({0, 0, 10});
    last = &make("Waypoint 10", &path.transform()).transform();
    first->setPosition({0, 1, 0});
    last->setPosition({0, 1, 20});
  }

  splineMoveMaf& makeMover(MoveLoopType loop) {
    GameObject& object = make("Rider on path");
    object.setActive(false);
    auto& mover = object.addComponent<splineMoveMaf>();
    mover.pathContainer = container;
    mover.loopType = loop;
    mover.pathType = PathType::Linear;
    mover.speed = 10;
    mover.wpOne = first;
    mover.wpTwo = last;
    object.setActive(true);
    return mover;
  }

  PathContainer* container = nullptr;
  Transform* first = nullptr;
  Transform* last = nullptr;
};

TEST_F(WaypointPathTest, HeightStepsAreBoundedOnTheFirstWaypointsLocalHeight) {
  struct Case {
    float startY;
    bool up;
    float expectedY;
  };
  // With the record's bounds (both 1.62) a step up needs less than 1.62, a step down more.
  const Case cases[] = {{1.0f, true, 1.5f}, {1.62f, true, 1.62f}, {2.0f, false, 1.5f}, {1.62f, false, 1.62f}};
  auto& stepper = make("Heights").addComponent<HeightController>();
  frame();  // finds "Waypoint 0" and "Waypoint 10" by name
  ASSERT_EQ(stepper.wpOne.get(), &first->gameObject());
  ASSERT_EQ(stepper.wpTwo.get(), &last->gameObject());
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startY << (c.up ? " up" : " down"));
    first->setPosition({0, c.startY, 0});
    last->setPosition({0, c.startY, 20});
    if (c.up) {
      stepper.IncreaseHeight();
    } else {
      stepper.DecreaseHeight();
    }
    EXPECT_FLOAT_EQ(first->position().y, c.expectedY);
    EXPECT_FLOAT_EQ(last->position().y, c.expectedY);
  }
  EXPECT_EQ(log.count("INceSE HIGHT CALLED"), 2);
  EXPECT_EQ(log.count("Decrease HIGHT CALLED"), 2);
}

TEST_F(WaypointPathTest, AMoverWithoutAPathWarnsAndStaysPut) {
  LogCapture log;
  GameObject& object = make("Lonely");
  object.setActive(false);
  object.addComponent<splineMoveMaf>();
  object.setActive(true);
  frames(10);
  EXPECT_EQ(log.count(LogLevel::Warning, "Lonely has no path! Please set Path Container."), 1);
  EXPECT_EQ(object.transform().position(), Vec3(0));
}

TEST_F(WaypointPathTest, YoyoAfterARaiseComesBackAtTheNewHeightWithAMessage) {
  container->waypoints = {first, last};  // a straight run between the two stepped ends, 2 s each way
  auto& mover = makeMover(MoveLoopType::yoyo);
  frames(60);  // halfway along
  mover.IncreaseHeight();
  EXPECT_TRUE(mover.justMovedHeightUp);
  EXPECT_FLOAT_EQ(first->position().y, 1.5f);
  EXPECT_FLOAT_EQ(last->position().y, 1.5f);

  frames(60 * 2);  // reached the far end at 2 s and is on its way back along the old path
  EXPECT_EQ(mover.movedHalfway, 1);
  EXPECT_TRUE(mover.justMovedHeightUp);
  EXPECT_NEAR(mover.transform().position().y, 1.0f, 1e-3);

  frames(62);  // back at the start at 4 s
  EXPECT_EQ(mover.movedHalfway, 0);
  EXPECT_FALSE(mover.justMovedHeightUp);
  EXPECT_EQ(hud->infoBig->text(), "AWESOME!!!");
  frames(20);  // 0.2 s up to the new height, then the next run on the raised path
  EXPECT_TRUE(mover.moving());
  EXPECT_NEAR(mover.transform().position().y, 1.5f, 1e-3);
  EXPECT_GT(mover.transform().position().z, 0.0f);
}

TEST_F(WaypointPathTest, PingPongRunsThePathTheOtherWay) {
  auto& mover = makeMover(MoveLoopType::pingPong);
  std::vector<int> passed;
  mover.waypointReached.subscribe([&](int index) { passed.push_back(index); });
  frames(60 * 4 + 10);
  EXPECT_EQ(passed, (std::vector<int>{1, 2, 1, 0}));
  EXPECT_FALSE(mover.reverse);
}

TEST_F(WaypointPathTest, ACustomCurveReplacesTheEase) {
  container->waypoints = {first, last};  // 20 units at 10 per second
  GameObject& object = make("Curved");
  object.setActive(false);
  auto& mover = object.addComponent<splineMoveMaf>();
  mover.pathContainer = container;
  mover.pathType = PathType::Linear;
  mover.speed = 10;
  mover.animCurve = [](float t) { return t * t; };
  std::vector<int> passed;
  mover.waypointReached.subscribe([&](int index) { passed.push_back(index); });
  object.setActive(true);
  frames(60);  // half the time: a quarter of the way
  EXPECT_NEAR(object.transform().position().z, 5, 0.01);
  frames(61);
  EXPECT_NEAR(object.transform().position().z, 20, 1e-3);
  EXPECT_FALSE(mover.moving());
  EXPECT_EQ(passed, std::vector<int>{1});
}

TEST_F(WaypointPathTest, TheTriggerIsArmedAfterTwoSecondsAndHoldsTheMoverOnce) {
  auto& mover = makeMover(MoveLoopType::pingPong);
  auto& trigger = make("Trigger").addComponent<HeightTrigger>();
  trigger.move = &mover;

  frames(60);
  trigger.Play();  // too early: nothing happens and the trigger is not used up
  EXPECT_FALSE(trigger.hasTriggered);
  EXPECT_TRUE(mover.moving());

  frames(61);
  EXPECT_TRUE(trigger.isReady);
  trigger.Play();
  EXPECT_TRUE(trigger.hasTriggered);
  const Vec3 heldAt = mover.transform().position();
  frames(60 * 2 - 2);
  EXPECT_EQ(mover.transform().position(), heldAt);
  frames(3);
  EXPECT_NE(mover.transform().position(), heldAt);

  trigger.Play();  // spent
  frames(2);
  EXPECT_TRUE(mover.moving());
}

TEST_F(WaypointPathTest, PauseWithSecondsResumesByItselfAndResumeCancelsTheWait) {
  auto& mover = makeMover(MoveLoopType::none);
  frame();
  mover.Pause(0.5f);
  frames(29);
  EXPECT_FALSE(mover.moving());
  frames(2);
  EXPECT_TRUE(mover.moving());

  mover.Pause(5);
  mover.Resume();
  EXPECT_TRUE(mover.moving());
  mover.Pause(0);
  frames(60 * 6);  // the cancelled wait never resumes it
  EXPECT_FALSE(mover.moving());
}

TEST_F(WaypointPathTest, TimeChangeSlowsTimeThenRestoresTheRunsScale) {
  LogCapture log;
  auto& mover = makeMover(MoveLoopType::none);
  game->timeScale = 0.8f;
  mover.startRoutine(mover.timeChange());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  frames(37);  // 0.19 s of game time at 0.3 is about 0.63 s
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  frames(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
  EXPECT_EQ(log.texts(LogLevel::Log), (std::vector<std::string>{"time chage", "time chage ended", "Time0.8"}));
}

TEST_F(WaypointPathTest, TheMoverKeepsPitchAndYawAndClearsTheRoll) {
  auto& mover = makeMover(MoveLoopType::none);
  mover.transform().setEulerAngles({10, 30, 45});
  frame();
  const Vec3 euler = mover.transform().eulerAngles();
  EXPECT_NEAR(euler.x, 10, 1e-3);
  EXPECT_NEAR(euler.y, 30, 1e-3);
  EXPECT_NEAR(euler.z, 0, 1e-3);
}

}  // namespace
}  // namespace hp::test
