/*
 * Checks the data and small calculations behind the ride: trick points and names, the rider roster
 * and its records, tail-whip durations and the rotation sums of CountRotations. The table checks
 * are plain tests that call free or static functions directly. The rotation tests need a world,
 * because they turn a rider by hand and let the sums build up frame by frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/persistence/preference_keys.h"
#include "game/ride/count_rotations.h"
#include "game/ride/rider_roster.h"
#include "game/ride/trick.h"
#include "game/ride/xp_game_helper.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

TEST(TrickCatalogue, PointsNamesAndUnlocks) {
  struct Row {
    Trick trick;
    int points;
    const char* display;
    const char* unlock;
  };
  const Row rows[] = {
      {Trick::ROTATE_HORIZONTAL, 16, "Horizontal", "Horizontal"},
      {Trick::ROTATE_VERTICAL, 6, "Flip", ""},
      {Trick::NO_FOOTER, 3, "NO FOOTER", "No Footer"},
      {Trick::BAR_SPIN, 5, "BAR SPIN", ""},
      {Trick::SUPERMAN, 6, "SUPERMAN", "Superman"},
      {Trick::TAIL_GRAB, 6, "TAIL GRAB", "Tail Grab"},
      {Trick::NO_HANDER, 16, "NO HANDER", "No Hander"},
      {Trick::ONE_HANDER, 16, "ONE HANDER", "One Hander"},
      {Trick::TAIL_WHIP, 3, "TAIL WHIP", "Tail Spin"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(trickPoints(r.trick), r.points) << trickIdentifier(r.trick);
    EXPECT_EQ(trickDisplayName(r.trick), r.display);
    EXPECT_EQ(trickUnlockName(r.trick), r.unlock);
  }
  EXPECT_EQ(trickPoints(Trick::NONE), 3);
  // A value outside the catalogue falls back to the same 3 points as NONE.
  EXPECT_EQ(trickPoints(static_cast<Trick>(42)), 3);
}

TEST(RiderRoster, NamesAreUniqueTheFirstRiderIsOnItAndRecordsKeepEachFeel) {
  std::set<std::string> names;
  for (const RiderProfile& rider : riderRoster()) {
    // insert() reports false in second when the name is already in the set, which is how a
    // duplicate is caught.
    EXPECT_TRUE(names.insert(rider.name).second) << rider.name;
    // Compares addresses, so findRider() has to return the roster's own entry, and riderRoster()
    // has to give access to the same storage at each call.
    EXPECT_EQ(findRider(rider.name), &rider);
    const XPStats record = riderRecord(rider);
    EXPECT_EQ(record.name, rider.name);
    EXPECT_EQ(record.scoreMultiplier, rider.scoreMultiplier) << rider.name;
    EXPECT_EQ(record.speedUpOverSpin, rider.speedUpOverSpin) << rider.name;
    EXPECT_EQ(record.slowDownOverSpin, rider.slowDownOverSpin) << rider.name;
  }
  EXPECT_EQ(names, (std::set<std::string>{"Anna", "Dawn", "Dom", "Jai", "Kyle", "Lee", "Lucy"}));
  EXPECT_NE(findRider(prefkeys::kFirstRider), nullptr);
  EXPECT_EQ(findRider("Nobody"), nullptr);
  EXPECT_EQ(riderRecords().size(), riderRoster().size());
}

TEST(TailWhipDuration, BandsCompareStrictly) {
  // A limit belongs to the band below it: 500 still gives 1.0, while 500.5 gives 0.8. The
  // durations do not fall steadily, since just past 700 they rise from 0.75 to 1.5.
  const std::pair<float, float> cases[] = {{400, 1.0f},  {500, 1.0f},    {500.5f, 0.8f}, {600, 0.8f},
                                           {700, 0.75f}, {700.1f, 1.5f}, {900, 1.5f}};
  for (auto [speed, seconds] : cases) EXPECT_EQ(XPGameHelper::GetDurationOfAnimationByStats(speed), seconds) << speed;
}

class CountRotationsTest : public test::WorldTest {
 protected:
  CountRotations& counter() {
    // The rider is made on the first call and reused after that. A test has to call counter()
    // before its first frame, or there is no component to run.
    if (!counter_) counter_ = &make("Rider").addComponent<CountRotations>();
    return *counter_;
  }
  CountRotations* counter_ = nullptr;
};

TEST_F(CountRotationsTest, StillRiderKeepsItsSums) {
  counter();
  frames(10);
  EXPECT_EQ(counter().angle_y, 0.0f);
  EXPECT_EQ(counter().angle_z, 0.0f);
}

TEST_F(CountRotationsTest, SpinAcrossTheSeamAddsNearlyAFullTurnInOneFrame) {
  counter().transform().setLocalEulerAngles({0, 330, 0});
  frame();  // start() captures 330
  for (int i = 0; i < 2; ++i) {
    counter().transform().rotate(axes::up, 10);
    frame();
  }
  EXPECT_NEAR(counter().angle_y, 20.0f, 1e-3f);  // 330 -> 340 -> 350
  counter().transform().rotate(axes::up, 10);
  frame();  // 350 -> 0 reads as a 350 degree jump
  // The sum adds the plain difference between two yaw readings: 20 from the first two turns plus
  // 350 for the step from 350 to 0 makes 370, though the rider has turned by 30 degrees.
  EXPECT_NEAR(counter().angle_y, 370.0f, 1e-3f);
  EXPECT_NEAR(counter().angle_z, 0.0f, 1e-3f);
}

TEST_F(CountRotationsTest, ResetMeasuresFromTheFirstFrameAngles) {
  counter();
  frame();  // start at yaw 0
  counter().transform().setLocalEulerAngles({0, 180, 0});
  frame();
  counter().ResetStuff();
  EXPECT_EQ(counter().angle_y, 0.0f);
  frame();
  // ResetStuff() clears the sum and measures again from the first frame's yaw of 0, not from the
  // current one. The rider has not moved since, yet the next frame adds 180 - 0 = 180.
  EXPECT_NEAR(counter().angle_y, 180.0f, 1e-3f);
}

}  // namespace
}  // namespace hp
