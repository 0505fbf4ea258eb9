/*
 * Sends a loading scene on its way to "Target" and checks when it stops to pay a prize. A visit
 * loads "Loader", whose count-down compares the time since the last stored prize with the wait; it
 * either moves on after a short delay or shows the panel, pays, and waits for the button. Tests
 * set the stamp, the amounts and the switch before visiting, because the scene reads them while it
 * is built. Time on the wall clock is moved by hand, apart from the frames that drive the delays.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/typewriter_text.h"
#include "game/gameflow/loading_count_down.h"
#include "game/monetisation/xp_time_nagging.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/xp_settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

using namespace std::chrono_literals;

/// A loading scene "Loader" carrying the prize, on its way to the scene "Target".
class LoadingPrizeTest : public WorldTest {
 protected:
  LoadingPrizeTest() {
    ConfigurationDirector::resetCachesForTesting();
    XPSettings::resetForTesting();
    XPTimeNagging::resetForTesting();
    world->setClock(clock);
    // Names the scene the loader goes on to. It is set after the settings are reset, so the reset
    // can't undo it.
    XPSettings::CurrentLevelToLoad = "Target";
    world->sceneManager().registerScene("Target", [](Scene&) { GameObject::create("TargetMarker"); });
    // Captures the fixture, so amounts and shouldShowPrize are read anew at each load and a test
    // may change them up to its call of visit().
    world->sceneManager().registerScene("Loader", [this](Scene&) {
      GameObject& panel = GameObject::create("PrizePanel");
      GameObject& amount = GameObject::create("PrizeAmount", &panel.transform());
      auto& text = amount.addComponent<Text>();
      amount.addComponent<TypewriterText>();
      panel.setActive(false);
      auto& prize = GameObject::create("LoadingPrize").addComponent<LoadingCountDown>();
      prize.prizePanel = &panel;
      prize.prizeText = &text;
      prize.amountsForPrize = amounts;
      prize.shouldShowPrize = shouldShowPrize;
    });
  }
  ~LoadingPrizeTest() override {
    // The world goes first, while the members its scene builder refers to still exist; left to the
    // base class, it would outlive them. The statics are reset only after the scene's teardown can
    // no longer touch them.
    world.reset();
    ConfigurationDirector::resetCachesForTesting();
    XPSettings::resetForTesting();
  }

  // Turns the clock back, stamps the prize and returns to the present, so the clock ends where it
  // began. A negative value puts the stamp in the future.
  void lastPrize(std::chrono::seconds ago) {
    clock->advance(-ago);
    XPTimeNagging::SetNewTimeReset(XPTimeNagging::PLAYER_LAST_OFFERED_PRIZE);
    clock->advance(ago);
  }
  void visit() {
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(world->sceneManager().loadSceneImmediately("Loader"));
    frame();
  }
  void seconds(double s) { frames(int(s * 60 + 0.5)); }
  bool arrived() { return world->activeScene().name() == "Target"; }
  // The search runs without the flag for inactive objects, so a panel that exists but is switched
  // off counts as not shown.
  bool panelShown() { return world->findObject("PrizePanel") != nullptr; }
  LoadingCountDown& prize() { return *world->findObject("LoadingPrize")->getComponent<LoadingCountDown>(); }
  std::int32_t balance() { return Prefs::getInt("AAA_currency", 0); }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(*parseIsoTime("2024-01-01T12:00:00Z"));
  std::vector<std::int32_t> amounts{20, 30, 40};
  bool shouldShowPrize = true;
};

// One visit: how old the stored prize stamp is, whether this loader offers prizes, and whether a
// prize is due.
struct Visit {
  const char* name;
  std::optional<int> lastPrizeAgo;  // seconds; empty: none stored
  bool shouldShowPrize;
  bool prize;
};

class LoadingPrizeVisit : public LoadingPrizeTest, public ::testing::WithParamInterface<Visit> {};

TEST_P(LoadingPrizeVisit, APrizeOnlyWhenMoreThanTheWaitHasPassed) {
  const Visit& v = GetParam();
  shouldShowPrize = v.shouldShowPrize;
  if (v.lastPrizeAgo) lastPrize(std::chrono::seconds(*v.lastPrizeAgo));
  visit();
  if (!v.prize) {
    // With the one frame from visit(), the two checks fall at frames 10 and 16, either side of the
    // 12 frames that make 0.2 s.
    seconds(0.15);
    EXPECT_FALSE(arrived());
    seconds(0.1);
    EXPECT_TRUE(arrived()) << "without a prize the target follows after 0.2 s";
    EXPECT_EQ(balance(), 0);
    return;
  }
  // The checks fall at frames 55 and 67, around the panel's second (60 frames), and then at 127,
  // just past the amount's two seconds (120).
  seconds(0.9);
  EXPECT_FALSE(panelShown());
  seconds(0.2);
  EXPECT_TRUE(panelShown()) << "the panel comes after a second";
  EXPECT_EQ(balance(), 0);
  seconds(1.0);
  EXPECT_GT(balance(), 0) << "the amount a second later";
  seconds(30);
  EXPECT_FALSE(arrived()) << "the panel waits for CONTINUE";
}

// The wait is 900 s and must be exceeded, so 900 pays nothing and 901 does. The last row stamps an
// hour ahead of the clock, which makes the elapsed time negative and pays nothing.
INSTANTIATE_TEST_SUITE_P(Stamps, LoadingPrizeVisit,
                         ::testing::Values(Visit{"NoStamp", std::nullopt, true, false},
                                           Visit{"ExactlyTheWait", 900, true, false},
                                           Visit{"OneSecondMore", 901, true, true},
                                           Visit{"NotThisLoader", 5000, false, false},
                                           Visit{"ClockSetBack", -3600, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingPrizeTest, ThePrizePaysOnceThroughTheLedgerAndContinueLoadsTheTarget) {
  lastPrize(2000s);
  LogCapture log;
  visit();
  seconds(2.1);
  const std::int32_t paid = balance();
  // The amount is drawn from the list, so any of its three values is right.
  EXPECT_TRUE(paid == 20 || paid == 30 || paid == 40) << paid;
  EXPECT_EQ(prize().paidAmount(), paid);
  const std::string shown = "$" + std::to_string(paid);
  auto& typewriter = *world->findObject("PrizeAmount")->getComponent<TypewriterText>();
  EXPECT_EQ(typewriter.targetText(), shown);
  EXPECT_EQ(log.count(LogLevel::Log, "Prize paid " + std::to_string(paid) + " coins for LoadingPrize"), 1);
  EXPECT_EQ(Prefs::getInt(XPTimeNagging::PLAYER_TIMES_HAD_PRIZE, 0), 1);
  EXPECT_EQ(XPTimeNagging::GetTimeSinceLastAction(XPTimeNagging::PLAYER_LAST_OFFERED_PRIZE), 0);
  // The typewriter has its full target at once but reveals it bit by bit; the visible text is
  // compared only after it has had a second to finish.
  seconds(1);
  EXPECT_EQ(world->findObject("PrizeAmount")->getComponent<Text>()->text(), shown);

  prize().ButtonPressedLoad();
  // Both presses come before the frame that switches scenes, so the second meets a loader that is
  // already leaving.
  prize().ButtonPressedLoad();
  frame();
  EXPECT_TRUE(arrived());
  EXPECT_EQ(balance(), paid);
  EXPECT_EQ(log.count("Loading Target"), 1) << "a second press loads nothing more";

  // Straight back: the wait has only just started.
  visit();
  seconds(0.3);
  EXPECT_TRUE(arrived());
  EXPECT_EQ(balance(), paid);
}

TEST_F(LoadingPrizeTest, ContinueBeforeTheAmountShowsStillPaysThePrize) {
  lastPrize(2000s);
  visit();
  // Lands between the panel at one second and the amount at two, so the payment has to come from
  // the button press.
  seconds(1.3);
  ASSERT_TRUE(panelShown());
  prize().ButtonPressedLoad();
  frame();
  EXPECT_TRUE(arrived());
  EXPECT_GT(balance(), 0);
  EXPECT_EQ(Prefs::getInt(XPTimeNagging::PLAYER_TIMES_HAD_PRIZE, 0), 1);
}

TEST_F(LoadingPrizeTest, TheThirdPrizeAsksForAReviewAndTheCountSurvives) {
  LogCapture log;
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    if (i == 1) {
      lastPrize(2000s);
    } else {
      // From the second pass on, the stamp left by the previous payment counts, and 901 s is just
      // past the wait.
      clock->advance(901s);
    }
    visit();
    seconds(2.1);
    EXPECT_EQ(Prefs::getInt(XPTimeNagging::PLAYER_TIMES_HAD_PRIZE, 0), i);
    EXPECT_EQ(log.count("ASK FOR REVIEW"), i == 3 ? 1 : 0);
    prize().ButtonPressedLoad();
    frame();
  }
}

TEST_F(LoadingPrizeTest, NoAmountsToDrawSkipsThePrizeWithOneLine) {
  // Has to happen before visit(), which copies the list into the scene.
  amounts.clear();
  lastPrize(2000s);
  LogCapture log;
  visit();
  seconds(0.3);
  EXPECT_TRUE(arrived());
  EXPECT_EQ(balance(), 0);
  EXPECT_EQ(log.count(LogLevel::Error, "no amounts to draw"), 1);
}

}  // namespace
}  // namespace hp::test
