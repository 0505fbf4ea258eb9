/*
 * Checks that a place's LookUpTable passes its spline and height rows to the motor when the place
 * becomes active, and that a missing spline is reported while the rows still get through.
 */
#include "game/track/look_up_table.h"

#include <gtest/gtest.h>

#include "tests/game/track/track_fixture.h"

namespace hp::test {
namespace {

TEST_F(TrackTest, ThePlacesTableHandsItsSplineAndRowsToTheMotor) {
  LogCapture log;
  GameObject& place = make("City");
  // The place stays inactive while its table is filled, so the hand-over does not run on empty
  // fields.
  place.setActive(false);
  auto& table = place.addComponent<LookUpTable>();
  table.spline = spline;
  table.heightTableOne = {{2, 25, 7.5f}, {3, 28, 9}};
  // With the motor's own rows gone, the two rows found later must have come from the table.
  motor->heightTable.clear();

  place.setActive(true);

  EXPECT_EQ(log.count(LogLevel::Log, "Lookkup table starting"), 1);
  EXPECT_EQ(motor->spline(), spline);
  ASSERT_EQ(motor->heightTable.size(), 2u);
  EXPECT_FLOAT_EQ(motor->heightTable[1].speed, 28);
  EXPECT_EQ(motor->indexOfLookUpTable, 0);
  // The height shown is the last value of row 0, the row the motor's index points to.
  EXPECT_EQ(heightText(), "HEIGHT : 7.5m");
  const float before = motor->distance();
  frame();
  EXPECT_GT(motor->distance(), before);
}

TEST_F(TrackTest, APlaceWithoutASplineIsAnErrorAndTheMotorDoesNotMove) {
  LogCapture log;
  GameObject& place = make("City");
  place.setActive(false);
  auto& table = place.addComponent<LookUpTable>();
  table.heightTableOne = fiveRows();
  place.setActive(true);

  EXPECT_EQ(log.count(LogLevel::Error, "XPError: Missing spline on lookuptable GO"), 1);
  EXPECT_EQ(motor->spline(), nullptr);
  EXPECT_EQ(heightText(), "HEIGHT : 10m");  // the rows still arrive
  // A motor without a spline has nothing to follow, so its position has to stay exactly the same
  // for 30 frames.
  const Vec3 at = motor->transform().position();
  frames(30);
  EXPECT_EQ(motor->transform().position(), at);
}

}  // namespace
}  // namespace hp::test
