#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/places/half_pipe_shape.h"
#include "tests/content/places/place_fixture.h"

namespace hp::test {
namespace {

using content::HalfPipeShape;

using Flags = std::vector<std::pair<bool, bool>>;

/// What one stretch of riding showed.
struct RideLog {
  Flags flags;                 // (inAir, on the second ramp) at each change
  float peakAboveLip = 0;      // highest height above the coping while airborne
  float nearestEnd = 1e9f;     // closest approach to either end of the track
  float worstSurfaceGap = 0;   // on the ramp: distance from the surface
  float worstUpAlignment = 1;  // on the ramp: rider's up against the surface normal
  float lowestInAir = 1e9f;
};

class PlaceRideTest : public PlaceTest {
 protected:
  RideLog ride(const HalfPipeShape& shape, int frames) {
    RideLog log;
    bool wasInAir = controller->inAir;
    const float length = track().length();
    for (int i = 0; i < frames; ++i) {
      frame();
      const Vec3 p = motor->transform().position();
      log.nearestEnd = std::min({log.nearestEnd, motor->distance(), length - motor->distance()});
      if (controller->inAir != wasInAir) {
        wasInAir = controller->inAir;
        log.flags.emplace_back(wasInAir, p.z > 0);
      }
      if (controller->inAir) {
        log.peakAboveLip = std::max(log.peakAboveLip, p.y - shape.lipHeight());
        log.lowestInAir = std::min(log.lowestInAir, p.y - shape.lipHeight());
      } else {
        log.worstSurfaceGap = std::max(log.worstSurfaceGap, std::fabs(p.y - shape.surfaceHeightAt(p.z)));
        log.worstUpAlignment =
            std::min(log.worstUpAlignment, glm::dot(motor->transform().up(), shape.surfaceNormalAt(p.z)));
      }
    }
    return log;
  }
};

// Every row of every place must carry the rider up past each lip into the air, back down onto
// the same ramp, over the bottom and up the other side, without running off the track's ends.
TEST_F(PlaceRideTest, EveryHeightRowTakesOffAndLandsOnBothLips) {
  for (const content::Place& record : content::allPlaces()) {
    const XPLevels& place = record.level;
    SCOPED_TRACE(place.levelName);
    stageScene();
    build(place);
    const HalfPipeShape& shape = record.pipe;
    const std::vector<XPHeightStats> rows = motor->heightTable;
    ASSERT_GE(rows.size(), 8u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      SCOPED_TRACE("row " + std::to_string(r));
      motor->cancelReversal();
      motor->indexOfLookUpTable = int(r);
      motor->setDistance(distanceOf("CP0004") - 0.05f);
      motor->axis = 1;
      controller->inAir = false;
      // Out over the second lip and back, then over the first and back: two reversals.
      const RideLog log = ride(shape, int(std::ceil(rows[r].easeTime * 2 * 60)) + 30);
      const Flags expected{{true, true}, {false, true}, {true, false}, {false, false}};
      ASSERT_GE(log.flags.size(), 4u);
      EXPECT_EQ(Flags(log.flags.begin(), log.flags.begin() + 4), expected);
      EXPECT_NEAR(log.peakAboveLip, rows[r].height, 0.35f) << "the height shown should be the air reached";
      EXPECT_GT(log.lowestInAir, -0.01f);
      EXPECT_GT(log.nearestEnd, 1.0f);
      EXPECT_LT(log.worstSurfaceGap, 0.05f);
      EXPECT_GT(log.worstUpAlignment, 0.98f);
    }
  }
}

// The run starts with the rider at the track's start, high above the first lip, at the motor's
// own top speed: it drops in and then swings on the first row.
TEST_F(PlaceRideTest, TheFirstDropSettlesIntoTheSwing) {
  for (const content::Place& record : content::allPlaces()) {
    const XPLevels& place = record.level;
    SCOPED_TRACE(place.levelName);
    stageScene();
    build(place);
    EXPECT_FLOAT_EQ(motor->distance(), 0);
    const HalfPipeShape& shape = record.pipe;
    ride(shape, 90);  // the drop: down from the air, over the bottom, onto the second ramp
    const RideLog log = ride(shape, 20 * 60);
    ASSERT_GE(log.flags.size(), 8u);
    // Each landing is on the ramp the rider took off from; the next takeoff is from the other.
    for (std::size_t i = 1; i < log.flags.size(); ++i) {
      const bool landing = !log.flags[i].first;
      EXPECT_EQ(log.flags[i].second == log.flags[i - 1].second, landing) << i;
    }
    EXPECT_NEAR(log.peakAboveLip, motor->heightTable.front().height, 0.35f);
    EXPECT_GT(log.nearestEnd, 1.0f);
    EXPECT_LT(log.worstSurfaceGap, 0.05f);
  }
}

}  // namespace
}  // namespace hp::test
