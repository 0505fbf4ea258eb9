/*
 * Drives the motor in the shared TrackTest scene frame by frame and checks speed, height rows, the
 * swing around CP0004, the rider's inAir flag and the camera moves. Many tests call ride() to put
 * the rider 0.2 units short of a control point, heading for it, so that the next frame() crosses
 * the point and sets off its action. Camera checks then stop the drive and run 61 frames, one more
 * than a second's worth at 60 per second, so that the tween has ended before its result is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/time.h"
#include "game/track/track_role.h"
#include "tests/game/track/track_fixture.h"

namespace hp::test {
namespace {

// Speed is MaxSpeed times the size of the axis, and the sign picks the direction: -0.5 at 30 gives
// 15 backward, so one frame moves 15 / 60 = 0.25 units, from 50 to 49.75. A zero axis counts as
// Forward.
TEST_F(TrackTest, DriveTurnsTheAxisIntoSpeedAndDirection) {
  struct Case {
    float axis;
    float speed;
    SplineDirection direction;
  };
  for (const Case& c : {Case{1, 30, SplineDirection::Forward}, Case{0, 0, SplineDirection::Forward},
                        Case{-0.5f, 15, SplineDirection::Backward}}) {
    SCOPED_TRACE(c.axis);
    ride(50, c.axis);
    // ride() sets the spline, distance and axis but not MaxSpeed, so the speed the cases expect
    // has to be set here.
    motor->MaxSpeed = 30;
    frame();
    EXPECT_FLOAT_EQ(motor->speed, c.speed);
    EXPECT_EQ(motor->direction, c.direction);
    EXPECT_NEAR(motor->distance(), 50 + (c.direction == SplineDirection::Forward ? 1 : -1) * c.speed / 60, 1e-3);
  }
}

// The fixture builds a spline but hands it to the motor only through ride(), which this test must
// not call.
TEST_F(TrackTest, WithoutASplineTheMotorStaysPut) {
  motor->transform().setPosition({5, 0, 7});
  motor->axis = 1;
  frames(10);
  EXPECT_EQ(motor->transform().position(), Vec3(5, 0, 7));
  EXPECT_FLOAT_EQ(motor->distance(), 0);
}

TEST_F(TrackTest, HeightStepsWalkTheFiveRowsAndKeepTheBestHeight) {
  // Puts the motor on row 0, whose third value is the 10 shown here; each later step shows the
  // third value of its own row.
  motor->SetStartHeight();
  EXPECT_EQ(heightText(), "HEIGHT : 10m");
  struct Step {
    bool raise;
    int index;
    const char* shown;
    float best;
  };
  const Step steps[] = {
      {true, 1, "HEIGHT : 12.5m", 12.5f}, {true, 2, "HEIGHT : 15m", 15},  {true, 3, "HEIGHT : 17.5m", 17.5f},
      {true, 4, "HEIGHT : 20m", 20},      {true, 4, "HEIGHT : 20m", 20},  // the top row holds
      {false, 3, "HEIGHT : 17.5m", 20},   {false, 2, "HEIGHT : 15m", 20}, {false, 1, "HEIGHT : 12.5m", 20},
      {false, 0, "HEIGHT : 10m", 20},     {false, 0, "HEIGHT : 10m", 20},  // row 0 holds
  };
  for (const Step& s : steps) {
    if (s.raise) {
      motor->IncreaseHeight();
    } else {
      motor->DecreaseHeight();
    }
    EXPECT_EQ(motor->indexOfLookUpTable, s.index);
    EXPECT_EQ(heightText(), s.shown);
    // The best height follows the row up to 20 and stays there while the index walks back down.
    EXPECT_FLOAT_EQ(game->bestHeightGame, s.best);
  }
}

TEST_F(TrackTest, AnEmptyHeightTableIsReportedAndNeverIndexed) {
  LogCapture log;
  motor->heightTable.clear();
  motor->SetStartHeight();
  motor->IncreaseHeight();
  motor->DecreaseHeight();
  EXPECT_EQ(motor->indexOfLookUpTable, 0);
  // Crossing 0.2 units in a sixtieth of a second takes a speed above 12.
  ride(TrackLayout::cp4 - 0.2f, 1);
  frame();  // passes the reversal point with no row to take its timing from
  // With no row there is no swing to start, so the drive stays at full forward.
  EXPECT_FLOAT_EQ(motor->axis, 1);
  EXPECT_GE(log.count(LogLevel::Error, "no height rows"), 1);
  EXPECT_GE(log.count(LogLevel::Error, "for the reversal"), 1);
}

// MaxSpeed 30 and easeTime 3: the rider turns round MaxSpeed x easeTime / 3 = 30 units past the
// bottom and is back there, at full speed the other way, when the tween ends.
TEST_F(TrackTest, TheSwingTurnsRoundThirtyUnitsPastTheBottomAndReturnsThreeSecondsLater) {
  // A single row of ease time 3, speed 30 and height 10 keeps the timing the same at both passes.
  motor->heightTable = {{3, 30, 10}};
  motor->MaxSpeed = 30;
  ride(TrackLayout::cp4 - 10, 1);

  std::vector<std::pair<float, SplineDirection>> bottomPasses;  // time, direction
  motor->controlPointReached.subscribe([&](GameObject& point) {
    if (point.name() == "CP0004") bottomPasses.push_back({Time::time(), motor->direction});
  });
  float farthest = 0;
  // Stops at the second pass, or after five simulated seconds so that a swing that never returns
  // ends in a failure and not in an endless loop.
  for (int i = 0; i < 60 * 5 && bottomPasses.size() < 2; ++i) {
    frame();
    farthest = std::max(farthest, motor->distance());
  }
  // Must be an ASSERT, because the checks below index both entries.
  ASSERT_EQ(bottomPasses.size(), 2u);
  EXPECT_EQ(bottomPasses[0].second, SplineDirection::Forward);
  EXPECT_EQ(bottomPasses[1].second, SplineDirection::Backward);
  // At 30 units a second a frame covers 0.5, so the sampled turning point may miss the true one by
  // about that much.
  EXPECT_NEAR(farthest - TrackLayout::cp4, 30, 0.6);
  EXPECT_NEAR(bottomPasses[1].first - bottomPasses[0].first, 3, 2.0 / 60);
  EXPECT_NEAR(std::fabs(motor->axis), 1, 0.02);
  EXPECT_FLOAT_EQ(motor->MaxSpeed, 30);
}

TEST_F(TrackTest, TheNextRowTimesTheSwingFromTheNextReversal) {
  motor->MaxSpeed = 30;
  ride(TrackLayout::cp4 - 0.2f, 1);
  frame();
  EXPECT_FLOAT_EQ(motor->MaxSpeed, 30);  // row 0
  motor->IncreaseHeight();
  EXPECT_FLOAT_EQ(motor->MaxSpeed, 30);  // unchanged until the next pass
  float farthestBack = TrackLayout::cp4;
  // Comparing floats exactly works here because MaxSpeed is assigned from the table's whole
  // numbers. The first swing still uses row 0, so the loop ends at the pass on the way back, where
  // row 1 takes over.
  for (int i = 0; i < 60 * 8 && motor->MaxSpeed == 30; ++i) {
    frame();
    farthestBack = std::min(farthestBack, motor->distance());
  }
  EXPECT_FLOAT_EQ(motor->MaxSpeed, 32);  // row 1's speed once back at the bottom
  // Four seconds outlast row 1's 3.5 second swing, so its farthest point, about 37.3 units back at
  // 82.7, is included. That is still well short of CP0002 at 40.
  for (int i = 0; i < 60 * 4; ++i) {
    frame();
    farthestBack = std::min(farthestBack, motor->distance());
  }
  // Row 1 swings 32 x 3.5 / 3 units past the bottom on the way back.
  EXPECT_NEAR(TrackLayout::cp4 - farthestBack, 32 * 3.5f / 3, 0.7);
}

TEST_F(TrackTest, TheLipsFlagTakeoffAndLandingAndZoomTheCamera) {
  // Takeoff zooms to theIn and landing to theOut. The cases alternate the two, so each case after
  // the first has to move the view away from the last one's result.
  cam->theIn = 40;
  cam->theOut = 60;
  struct Case {
    const char* name;
    float from;
    float axis;
    bool inAirBefore;
    bool inAirAfter;
    float fov;
  };
  const Case cases[] = {
      {"CP0002 backward: takeoff", TrackLayout::cp2 + 0.2f, -1, false, true, 40},
      {"CP0002 forward: landing", TrackLayout::cp2 - 0.2f, 1, true, false, 60},
      {"CP0007 forward: takeoff", TrackLayout::cp7 - 0.2f, 1, false, true, 40},
      {"CP0007 backward: landing", TrackLayout::cp7 + 0.2f, -1, true, false, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from the opposite flag, so the expected value can only come from crossing the lip.
    rider().inAir = c.inAirBefore;
    ride(c.from, c.axis);
    motor->MaxSpeed = 30;
    frame();
    EXPECT_EQ(rider().inAir, c.inAirAfter);
    motor->axis = 0;  // hold still while the zoom runs its second
    frames(61);
    EXPECT_FLOAT_EQ(cam->fov, c.fov);
  }
}

TEST_F(TrackTest, AMarkersRoleOutranksThePointsName) {
  // The first lip renamed but marked still takes off; "CP0007" marked as a plain point does not.
  spline->controlPoint(2)->setName("Lip");
  // Index 0 is TrackStart, which makes 2 the point that was CP0002 and 4 CP0007.
  spline->controlPoint(2)->addComponent<TrackMarker>().role = TrackRole::FirstLip;
  // The role is left at its default, which takes away the action the name would give.
  spline->controlPoint(4)->addComponent<TrackMarker>();
  frame();
  ride(TrackLayout::cp2 + 0.2f, -1);
  frame();
  EXPECT_TRUE(rider().inAir);
  // The first half left the flag set; without clearing it the last check could not show that
  // CP0007 caused no takeoff.
  rider().inAir = false;
  ride(TrackLayout::cp7 - 0.2f, 1);
  frame();
  EXPECT_FALSE(rider().inAir);
}

TEST(TrackRoles, EachRoleGoesByItsNameAndOtherNamesHaveNone) {
  for (TrackRole role : {TrackRole::FirstCamera, TrackRole::FirstLip, TrackRole::Reversal, TrackRole::SecondLip,
                         TrackRole::SecondCamera}) {
    EXPECT_EQ(trackRoleNamed(trackRoleName(role)), role) << trackRoleName(role);
  }
  // The round trip above would pass with any consistent set of names, so two are pinned to their
  // text.
  EXPECT_EQ(trackRoleName(TrackRole::FirstLip), "CP0002");
  EXPECT_EQ(trackRoleName(TrackRole::SecondCamera), "CP0008");
  // The lower-case entry shows that the match is case-sensitive.
  for (const char* plain : {"CP0003", "CP0005", "CP0006", "Track", "", "cp0002"}) {
    EXPECT_EQ(trackRoleNamed(plain), TrackRole::None) << plain;
  }
}

// Heading outward past either end takes the holder to x = -35 and heading inward to -25. With
// zooming off it keeps the -30 it was given.
TEST_F(TrackTest, TheOuterPointsMoveTheCameraHolderOnlyWhileZoomingIsOn) {
  struct Case {
    const char* name;
    float from;
    float axis;
    bool zooms;
    float holderX;
  };
  const Case cases[] = {
      {"CP0001 backward", TrackLayout::cp1 + 0.2f, -1, true, -35},
      {"CP0001 forward", TrackLayout::cp1 - 0.2f, 1, true, -25},
      {"CP0008 backward", TrackLayout::cp8 + 0.2f, -1, true, -25},
      {"CP0008 forward", TrackLayout::cp8 - 0.2f, 1, true, -35},
      {"CP0001 backward, zoom off", TrackLayout::cp1 + 0.2f, -1, false, -30},
      {"CP0008 forward, zoom off", TrackLayout::cp8 - 0.2f, 1, false, -30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case moves the holder, so the start is restored before the next.
    holder->setLocalPosition({-30, 0, 0});
    motor->camZoomsInAndOut = c.zooms;
    ride(c.from, c.axis);
    frame();
    motor->axis = 0;
    frames(61);
    EXPECT_FLOAT_EQ(holder->localPosition().x, c.holderX);
  }
}

TEST_F(TrackTest, CamUpAndDownMoveTheHolderUnlessZoomingIsOff) {
  motor->SetCamUp();
  frames(61);
  EXPECT_FLOAT_EQ(holder->localPosition().x, -35);
  motor->SetCamDown();
  frames(61);
  EXPECT_FLOAT_EQ(holder->localPosition().x, -25);
  // The holder stands at -25 by now, so a move that still ran would show as -35.
  motor->camZoomsInAndOut = false;
  motor->SetCamUp();
  frames(61);
  EXPECT_FLOAT_EQ(holder->localPosition().x, -25);
}

}  // namespace
}  // namespace hp::test
