/*
 * Tests the life of a gear boost: a use takes it from Ready to Active, then it goes to Cooling,
 * and on to Ready, or to Spent once no uses are left. Uses come from a key, a pad button or a
 * direct call, and time passes in frames of 1/60 s. While active, a boost raises the points earned
 * per frame.
 */
#include "game/ride/gear_boosts.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "game/controls/control_settings.h"
#include "tests/game/ride/ride_fixture.h"

namespace hp {
namespace {

// The ride with one boost on the rider: "Wax", on the first boost action (key 1), stored as bought up to 2 uses, +50 %
// for 1 s, then 2 s of cooldown.
class GearBoostTest : public test::RideTest {
 protected:
  // The stored values and the list entry are in place before the first frame, after which the
  // tests find two uses and 50 %.
  GearBoostTest() {
    Prefs::setInt("item_Wax_startingAmount", 2);
    Prefs::setFloat("item_Wax_duration", 1.0f);
    Prefs::setFloat("item_Wax_cooldown", 2.0f);
    Prefs::setFloat("item_Wax_damage", 50.0f);
    boosts = &rider->gameObject().addComponent<GearBoosts>();
    boosts->boosts.push_back({"Wax", "WAX", RideAction::Boost1});
    rider->gear = boosts;
    frame();
  }
  void tap(KeyCode key) {
    press(key);
    frame();
    release(key);
  }
  GearBoost& wax() { return boosts->boosts.front(); }

  GearBoosts* boosts = nullptr;
};

TEST_F(GearBoostTest, ABoostAddsItsPercentToEveryFrameOfAHeldTrick) {
  EXPECT_EQ(wax().usesLeft, 2);
  EXPECT_FLOAT_EQ(wax().bonusPercent, 50.0f);
  takeOff();
  press(KeyCode::W);
  frames(10);
  EXPECT_EQ(rider->scoreThisJump, 60);  // 6 a frame
  tap(KeyCode::Alpha1);
  ASSERT_EQ(wax().state, BoostState::Active);
  // Read after the tap's own frame, so exactly ten boosted frames are counted: 6 points plus 50 %
  // is 9, and ten times that is 90.
  const int before = rider->scoreThisJump;
  frames(10);
  EXPECT_EQ(rider->scoreThisJump - before, 90);  // 9 a frame
}

TEST_F(GearBoostTest, ItLastsItsDurationCoolsDownAndRunsOutOfUses) {
  tap(KeyCode::Alpha1);
  EXPECT_EQ(wax().usesLeft, 1);
  tap(KeyCode::Alpha1);  // still active: no second use
  EXPECT_EQ(wax().usesLeft, 1);
  frames(60);
  EXPECT_EQ(wax().state, BoostState::Cooling);
  EXPECT_FLOAT_EQ(boosts->bonusPercent(), 0.0f);
  frames(120);
  EXPECT_EQ(wax().state, BoostState::Ready);
  EXPECT_TRUE(boosts->UseNamed("Wax"));
  EXPECT_EQ(wax().usesLeft, 0);
  // 200 frames outlast the 60 active and 120 cooling ones, and with no use left the boost ends
  // Spent instead of Ready.
  frames(200);
  EXPECT_EQ(wax().state, BoostState::Spent);
  EXPECT_FALSE(boosts->Use(0));
}

TEST_F(GearBoostTest, TheBoostGoesWithWhateverItsActionIsBoundTo) {
  ASSERT_TRUE(controls().bind(ActionGroup::Ride, int(RideAction::Boost1), 0, InputBinding::key(KeyCode::Q)).ok);
  tap(KeyCode::Alpha1);
  EXPECT_EQ(wax().state, BoostState::Ready) << "1 is no longer the boost's";
  tap(KeyCode::Q);
  EXPECT_EQ(wax().state, BoostState::Active);

  // 60 active and 120 cooling frames bring the boost back to Ready, with its second use left for
  // the pad.
  frames(180);
  ASSERT_EQ(wax().state, BoostState::Ready);
  Input::pressPadButton(PadButton::LeftShoulder);
  frame();
  Input::releasePadButton(PadButton::LeftShoulder);
  EXPECT_EQ(wax().state, BoostState::Active) << "and a pad's left shoulder, as it comes";
}

TEST_F(GearBoostTest, NoUseOutsideARunAndAPauseStopsTheClock) {
  game->isPlaying = false;
  tap(KeyCode::Alpha1);
  EXPECT_EQ(wax().state, BoostState::Ready);
  game->isPlaying = true;
  EXPECT_TRUE(boosts->Use(0));
  game->TogglePause();
  // Twice the boost's duration passes during the pause, yet its full second still has to run
  // afterwards.
  frames(120);
  EXPECT_EQ(wax().state, BoostState::Active);
  game->TogglePause();
  frames(61);
  EXPECT_EQ(wax().state, BoostState::Cooling);
}

TEST_F(GearBoostTest, WithoutStoredValuesTheBoostKeepsItsOwnNumbers) {
  GearBoosts& other = make("Other").addComponent<GearBoosts>();
  other.boosts.push_back({"Horn", "HORN", RideAction::Boost2, 4, 6.0f, 3.0f, 15.0f});
  frame();
  EXPECT_EQ(other.boosts.front().usesLeft, 4);
  EXPECT_FLOAT_EQ(other.boosts.front().duration, 6.0f);
  EXPECT_FLOAT_EQ(other.boosts.front().bonusPercent, 15.0f);
  // A boost that isn't active adds nothing, so 10 stays 10 until the use below.
  EXPECT_EQ(other.boosted(10.0f), 10);
  other.Use(0);
  EXPECT_EQ(other.boosted(10.0f), 12);  // 11.5 rounded up
}

}  // namespace
}  // namespace hp
