/*
 * Plays prize, sharing and high-score timelines inside the test process and checks the live world,
 * the stored prefs, the open dialogs and the log. A test launches the game with run, which plays
 * the timeline up to a given frame, and may carry on with step, which lets later entries of the
 * same timeline fire. Calling run again on the same TimelineRun is the next launch and meets the
 * save the last one left. Times are counted at 60 frames a second from a fixed clock, so waits can
 * be checked to the second.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/menu/economy.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/services/modal_dialog.h"
#include "engine/services/services.h"
#include "engine/services/web_address.h"
#include "engine/ui/text.h"
#include "game/gameflow/number_format.h"
#include "game/monetisation/xp_time_nagging.h"
#include "tests/support/log_capture.h"
#include "tests/timelines/timeline_run.h"

namespace hp::test {
namespace {

constexpr const char* kStart = "2024-03-31T12:00:00Z";

/// A returning player's save with the clock at kStart and the last free prize at `lastPrize`.
std::vector<std::string> returning(const std::string& lastPrize) {
  // The first-load key is filled in beforehand, unlike in the fresh-player test, where the launch
  // itself has to record it.
  return {"--clock",    kStart,
          "--set-pref", "AAA_Tutorial=0",
          "--set-pref", "PLAYER_FIRST_LOADED_APP=text:1",
          "--set-pref", "PLAYER_LAST_OFFERED_PRIZE=text:" + TimelineRun::storedMoment(lastPrize)};
}

class PrizeTimelines : public ::testing::Test {
 protected:
  std::int32_t balance() { return Prefs::getInt("AAA_currency", 0); }
  int sincePrize() { return XPTimeNagging::GetTimeSinceLastAction(XPTimeNagging::PLAYER_LAST_OFFERED_PRIZE); }
  bool shown(const std::string& name) { return game.world().findObject(name) != nullptr; }
  // Searches the whole queue, since the wanted dialog may be waiting behind another one.
  bool dialogOfKind(DialogKind kind) {
    const auto& open = game.world().get<DialogQueue>().dialogs();
    return std::any_of(open.begin(), open.end(), [kind](const ModalDialog& d) { return d.kind == kind; });
  }
  std::string text(const std::string& name) {
    GameObject* object = game.world().findObject(name, true);
    const Text* shownText = object ? object->getComponent<Text>() : nullptr;
    // A missing object or text yields a readable marker, so a failed comparison names what was not
    // found.
    return shownText ? shownText->text() : "(no text " + name + ")";
  }

  // Declared before the game so that it is destroyed after it and still hears what is logged while
  // the game shuts down.
  LogCapture log;
  TimelineRun game;
  const std::vector<std::int32_t>& prizes = content::economy::freePrizes();
};

TEST_F(PrizeTimelines, ADuePrizeIsPaidOnceAndTheNextOneWaitsItsWholeTimeAndAsksForARating) {
  const std::string timeline =
      "200 click FreePrizeButton\n"
      "230 click PrizeCollectButton\n"
      "260 dialog answer 0\n"
      // 901 seconds after the collection, the next one.
      "54400 click FreePrizeButton\n"
      "54430 click PrizeCollectButton\n";
  // The last prize was 17 minutes before the start, longer than the wait, so one is due at once.
  // Only the first three entries fire within these 300 frames.
  ASSERT_TRUE(game.run(returning("2024-03-31T11:43:00Z"), timeline, 300));
  EXPECT_EQ(balance(), prizes[0]);
  // The default of -1 tells a key that was never written from a real index.
  EXPECT_EQ(Prefs::getInt("PRIZE_INDEX", -1), 1);
  EXPECT_LE(sincePrize(), 2) << "the collection starts the next wait";
  EXPECT_FALSE(shown("FreePrizeButton"));
  EXPECT_EQ(log.count(LogLevel::Log, "Prize paid " + std::to_string(prizes[0]) + " coins for FreePrize"), 1);

  game.step(53900);  // frame 54200, 899.5 seconds after it
  EXPECT_FALSE(shown("FreePrizeButton")) << "less than the wait on, the prize is not due yet";
  // Ends at frame 54460, just past the last two clicks at 54400 and 54430.
  game.step(260);
  EXPECT_EQ(balance(), prizes[0] + prizes[1]);
  EXPECT_EQ(Prefs::getInt("PRIZE_INDEX", -1), 2);
  EXPECT_TRUE(dialogOfKind(DialogKind::RatingPrompt)) << "the second collection asks for a rating";
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(PrizeTimelines, AFreshPlayerWaitsForTheFirstPrizeWhicheverSceneTheGameOpensOn) {
  for (const std::string scene : {"MainMenu", "BuildLevel1"}) {
    SCOPED_TRACE(scene);
    const bool menu = scene == "MainMenu";
    // A new run for each scene, because relaunching the fixture's game would carry over the save
    // of the scene before.
    TimelineRun fresh;
    // Counts from zero for each scene; the fixture's log would add both launches together.
    LogCapture launch;
    // On the menu, the social panel opened: its leaderboard button shows only while the game
    // services run.
    ASSERT_TRUE(fresh.run({"--clock", kStart, "--scene", scene}, menu ? "60 click SocialMediaButton\n" : "", 120));
    EXPECT_TRUE(Prefs::hasKey(XPTimeNagging::PLAYER_FIRST_LOADED_APP)) << "the launch was recorded";
    const int since = sincePrize();
    EXPECT_GE(since, 0);
    // 120 frames are 2 seconds, so a wait that began with the first scene cannot be older than 3.
    EXPECT_LE(since, 3) << "the first prize's wait started with the first scene";
    EXPECT_EQ(launch.count("Set up Time Nagging"), 1);
    EXPECT_TRUE(Services::gameServices().isInitialised()) << "the game services start with the game";
    EXPECT_EQ(launch.texts(LogLevel::Error), std::vector<std::string>{});
    if (menu) {
      EXPECT_EQ(fresh.world().findObject("FreePrizeButton"), nullptr);
      EXPECT_NE(fresh.world().findObject("LeaderboardButton"), nullptr);
    }
  }
}

TEST_F(PrizeTimelines, AClockSetBackGivesNoPrizeAndStartsTheWaitAgain) {
  // Both stamps lie in the future of kStart, by one hour and by three days, as after a clock set
  // back.
  for (const char* ahead : {"2024-03-31T13:00:00Z", "2024-04-03T12:00:00Z"}) {
    SCOPED_TRACE(ahead);
    ASSERT_TRUE(game.run(returning(ahead), "", 300));
    EXPECT_FALSE(shown("FreePrizeButton"));
    EXPECT_EQ(balance(), 0);
    EXPECT_GE(sincePrize(), 0);
    EXPECT_LE(sincePrize(), 5) << "stamped afresh, at the clock's own time";
    // Five seconds into a wait of about 15 minutes the countdown shows 14 minutes and some
    // seconds. Had the future stamp been kept, the hour ahead would show as 01 or more.
    EXPECT_EQ(text("PrizeCountdown").substr(0, 4), "00:1");
  }
}

TEST_F(PrizeTimelines, AFinishedDoublingVideoCollectsTwiceThePrizeOnce) {
  const std::string timeline =
      "200 click FreePrizeButton\n"
      "240 click PrizeDoubleButton\n"
      "620 click AdCloseButton\n"
      "650 dialog answer 0\n";
  ASSERT_TRUE(game.run(returning("2024-03-31T11:00:00Z"), timeline, 700));
  // Doubling replaces the plain collection: the balance holds twice the first prize, not three
  // times, and the index moves on by one.
  EXPECT_EQ(balance(), 2 * prizes[0]);
  EXPECT_EQ(Prefs::getInt("PRIZE_INDEX", -1), 1);
  EXPECT_LE(sincePrize(), 2);
  EXPECT_FALSE(shown("PrizePopup"));
  EXPECT_FALSE(shown("FreePrizeButton"));
  EXPECT_EQ(log.count("Rewarded video paid " + std::to_string(2 * prizes[0]) + " coins"), 1);
  // The video logs its payment in other words, so any "Prize paid" line would mean that the popup
  // had paid as well.
  EXPECT_EQ(log.count("Prize paid"), 0) << "the video was the collection";
}

TEST_F(PrizeTimelines, TheLoadingPrizePaysAndTheRunWaitsForContinue) {
  const std::string timeline =
      "200 click MenuStartButton\n"
      "240 click ChoosePlayerOK\n"
      "270 click ChooseItemOK\n"
      "300 click ChooseLevelOK\n"
      "900 click PrizeContinueButton\n";
  // Stops 20 frames before the Continue click, so the checks below also show that the prize is
  // paid before the player presses anything.
  ASSERT_TRUE(game.run(returning("2024-03-31T11:00:00Z"), timeline, 880));
  EXPECT_EQ(game.world().activeScene().name(), "Loader") << "the panel waits for the player";
  const auto& amounts = content::economy::loadingPrizes();
  // Any listed amount will do; the label and the log line are then compared with the balance that
  // was really paid.
  EXPECT_NE(std::find(amounts.begin(), amounts.end(), balance()), amounts.end()) << balance();
  EXPECT_EQ(Prefs::getInt(XPTimeNagging::PLAYER_TIMES_HAD_PRIZE, 0), 1);
  EXPECT_EQ(text("PrizeAmountText"), "$" + std::to_string(balance()));
  EXPECT_EQ(log.count("Prize paid " + std::to_string(balance()) + " coins for LoadingPrize"), 1);
  game.step(60);
  EXPECT_EQ(game.world().activeScene().name(), "BuildLevel1");
}

TEST_F(PrizeTimelines, SharingStoresTheFlagAndTheRewardTogetherOnceAndTheButtonGoes) {
  const std::string timeline =
      "200 click SocialMediaButton\n"
      "240 click ShareButton\n"
      "270 click PopupYesButton\n";
  // The last prize was only a minute ago, so no free prize is due and the balance can come from
  // sharing alone.
  ASSERT_TRUE(game.run(returning("2024-03-31T11:59:00Z"), timeline, 300));
  EXPECT_EQ(Prefs::getInt("Facebook", 0), 1);
  EXPECT_EQ(balance(), 500);
  EXPECT_EQ(game.world().get<DialogQueue>().current()->title, "Thanks for sharing!");
  EXPECT_EQ(log.count("Sharing: opening https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2F"), 1);
  EXPECT_FALSE(shown("ShareButton"));

  // The next launch: nothing to share, nothing more paid.
  ASSERT_TRUE(game.run({"--clock", kStart}, "200 click SocialMediaButton\n", 260));
  EXPECT_EQ(game.world().findObject("ShareButton", true), nullptr);
  EXPECT_TRUE(shown("SharedNote"));
  EXPECT_EQ(balance(), 500);
  // The capture spans both launches, so a single line proves that the second one paid nothing.
  EXPECT_EQ(log.count("Prize paid 500 coins for Share"), 1);
}

// The bot shares too; in the window a real opener would start the desktop's browser each time.
TEST_F(PrizeTimelines, TheBotInTheWindowOpensNoBrowserAndAPlayersWindowDoes) {
  game.headless = false;
  ASSERT_TRUE(game.run({"--autoplay", "--clock", kStart}, "", 1));
  // The concrete type of the opener tells whether links are only logged or really opened; one
  // frame is enough to see which was installed.
  EXPECT_NE(dynamic_cast<LoggingUrlOpener*>(game.world().urlOpener()), nullptr);
  ASSERT_TRUE(game.run({"--clock", kStart}, "", 1));
  EXPECT_EQ(dynamic_cast<LoggingUrlOpener*>(game.world().urlOpener()), nullptr);
  EXPECT_NE(dynamic_cast<DesktopUrlOpener*>(game.world().urlOpener()), nullptr);
}

TEST_F(PrizeTimelines, TheTopTenListsTheRunsOfASoakBestFirst) {
  // 36000 frames are ten minutes of play by the bot, which must finish at least five runs so that
  // there is an order to check.
  ASSERT_TRUE(game.run({"--autoplay", "--seed", "7", "--clock", kStart}, "", 36000));
  const int runs = log.count("Run over: ");
  ASSERT_GE(runs, 5);

  ASSERT_TRUE(game.run({"--clock", kStart}, "200 click HighScoreButton\n", 260));
  const std::vector<LeaderboardEntry> best = Services::gameServices().topScores("scoreboard", 10);
  // The table holds ten rows at most, so a longer soak still gives ten.
  ASSERT_EQ(int(best.size()), std::min(runs, 10));
  for (std::size_t i = 0; i < best.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string row = "HighScoreRow" + std::to_string(i + 1);
    ASSERT_TRUE(shown(row));
    if (i > 0) {
      // Equal scores may stand next to each other; only a rise down the list is wrong.
      EXPECT_GE(best[i - 1].score, best[i].score);
    }
    // A score of zero is expected as a plain "0", apart from the grouped format.
    EXPECT_EQ(text(row + "Score"), best[i].score == 0 ? "0" : NumberFormat::grouped(best[i].score));
    EXPECT_EQ(text(row + "Place"), best[i].detail("place"));
    EXPECT_FALSE(text(row + "Place").empty());
    EXPECT_EQ(text(row + "Rider"), best[i].detail("rider"));
    // The soak starts at noon and lasts ten minutes, so every run falls on the same day.
    EXPECT_EQ(text(row + "Date"), "2024-03-31");
  }
  // With fewer than ten runs, the row after the last entry must stay hidden.
  if (best.size() < 10) {
    EXPECT_FALSE(shown("HighScoreRow" + std::to_string(best.size() + 1)));
  }
}

}  // namespace
}  // namespace hp::test
