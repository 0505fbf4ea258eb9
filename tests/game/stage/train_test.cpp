#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "game/stage/tween_train.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

class TrainTest : public WorldTest {
 protected:
  void SetUp() override {
    GameObject& line = make("Line");
    line.transform().setPosition({0, 2, 10});
    GameObject& wagon = make("Train", &line.transform());
    wagon.transform().setLocalPosition({-70, 0, 0});
    train = &wagon.addComponent<TweenTrain>();
  }
  /// Runs until `seconds` of game time have passed since the test began and reads local x.
  float xAt(double seconds) {
    while (elapsed_ + 1e-9 < seconds * 60) {
      frame();
      ++elapsed_;
    }
    return train->transform().localPosition().x;
  }

  TweenTrain* train = nullptr;
  double elapsed_ = 0;  // frames
};

// The run in covers 162 units (-70 to 92), the run out 142 (92 to -50).
constexpr float kHalfIn = -70 + 162 * 0.70710678f;  // OutSine halfway
constexpr float kHalfOut = 92 - 142 * 0.29289322f;  // InSine halfway

TEST_F(TrainTest, OneCycleLastsFortySecondsAndStartsAgainFromTheStart) {
  EXPECT_FLOAT_EQ(xAt(0.5), -70);
  EXPECT_FLOAT_EQ(xAt(4.9), -70);
  EXPECT_NEAR(xAt(11), kHalfIn, 0.5f);
  EXPECT_NEAR(xAt(17.1), 92, 1e-3);
  EXPECT_NEAR(xAt(29.9), 92, 1e-3);
  EXPECT_NEAR(xAt(35), kHalfOut, 0.5f);
  EXPECT_NEAR(xAt(39.5), 92 - 142 * (1 - std::cos(1.5707963f * 0.95f)), 0.3f);  // nearly gone
  EXPECT_FLOAT_EQ(xAt(40.1), -70);                                              // back at the start, waiting again
  EXPECT_FLOAT_EQ(xAt(44.9), -70);
  EXPECT_NEAR(xAt(51), kHalfIn, 0.5f);
  EXPECT_NEAR(xAt(57.1), 92, 1e-3);
  EXPECT_NEAR(xAt(80.1), -70, 1e-3);  // and a third time
  EXPECT_NEAR(xAt(97.1), 92, 1e-3);
  // Only x moves, in the parent's space.
  EXPECT_EQ(train->startPos, Vec3(-70, 2, 10));
  EXPECT_FLOAT_EQ(train->transform().position().y, 2);
  EXPECT_FLOAT_EQ(train->transform().position().z, 10);
}

TEST_F(TrainTest, APauseStopsTheTrainAndShiftsItsTimetable) {
  xAt(8);
  const float before = train->transform().localPosition().x;
  Time::setTimeScale(0);
  EXPECT_FLOAT_EQ(xAt(18), before);
  Time::setTimeScale(1);
  EXPECT_NEAR(xAt(21), kHalfIn, 0.5f);  // 11 seconds of game time
  EXPECT_NEAR(xAt(27.1), 92, 1e-3);
  EXPECT_FLOAT_EQ(xAt(50.1), -70);
}

}  // namespace
}  // namespace hp::test
