// The advertising paths as a player meets them, played by the real binary from input
// timelines: headless, on a wall clock that starts at a set time and moves one frame time per
// frame, with the state dump read back at the end of each run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace hp::test {
namespace {

using nlohmann::json;

// What one run left behind, held in memory because the scratch folder is gone once play returns.
struct Played {
  json state;
  std::string log;
};

// Each play starts a new process at frame 0 with an empty save. To look at several moments of one
// story, a test replays the same timeline with different frame counts, so it relies on equal input
// giving equal runs.
class AdsTimelines : public ::testing::Test {
 protected:
  /// Plays `timeline` for `frames` frames with `options` on a fresh save; `environment` is put
  /// before the command (a time zone).
  Played play(const std::string& timeline, int frames, const std::vector<std::string>& options,
              const std::string& environment = "") {
    ScratchDir dir;
    // The temporary stream closes at the end of this statement, so the timeline is complete on
    // disk before the command starts.
    std::ofstream(dir.file("timeline.txt")) << "# halfpipe input v1\n" << timeline;
    std::string command = environment + " '" + std::string(HALFPIPE_EXECUTABLE) + "' --headless --data-dir '" +
                          dir.file("data") + "' --replay '" + dir.file("timeline.txt") + "' --dump-state '" +
                          dir.file("state.json") + "' --frames " + std::to_string(frames) +
                          " --set-pref AAA_Tutorial=int:0 --clock 2024-03-31T00:58:00Z";
    // Options are added unquoted, so the shell splits an entry such as "--scene MainMenu" into the
    // flag and its value.
    for (const std::string& option : options) command += " " + option;
    command += " > '" + dir.file("log.txt") + "' 2>&1";
    // EXPECT rather than ASSERT, because a GoogleTest ASSERT can only be used in a function that
    // returns void.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Played played;
    std::ifstream state(dir.file("state.json"));
    // With exceptions turned off, a missing or broken dump gives a discarded value. The check
    // below then fails with the game's log, which explains more than a parse error would.
    played.state = json::parse(state, nullptr, false);
    std::ostringstream log;
    log << std::ifstream(dir.file("log.txt")).rdbuf();
    played.log = log.str();
    EXPECT_FALSE(played.state.is_discarded()) << played.log;
    return played;
  }

  // A text that is not in the dump reads as "?", so the comparison fails instead of throwing.
  static std::string text(const Played& p, const std::string& name) { return p.state["texts"].value(name, "?"); }
  static bool usable(const Played& p, const std::string& name) {
    // The name is checked first because indexing a const json object with an absent key is not
    // allowed.
    return p.state["buttons"].contains(name) && p.state["buttons"][name]["active"] &&
           p.state["buttons"][name]["interactable"];
  }
  // Dialogs are numbered from 0 in the order of the dump; an index past the end gives "none".
  static std::string dialog(const Played& p, std::size_t index = 0) {
    const json& dialogs = p.state["dialogs"];
    if (index >= dialogs.size()) return "none";
    return dialogs[index]["title"].get<std::string>() + " / " + dialogs[index]["message"].get<std::string>();
  }
  static int coins(const Played& p) { return p.state["prefs"].value("AAA_currency", 0); }
};

// Holding W from the start crashes every run at its first landing; the run-over panel's Restart
// goes through "Ads" (R would ride again at once, without it).
const std::string kThreeRestarts =
    "0 key down W\n"
    "500 click RestartButton\n"
    "1300 click RestartButton\n"
    "2100 click RestartButton\n";

// The runs stop between the clicks: 1250 is after the first restart, 2050 after the second and
// 2400 after the third. The "Ads" count therefore reads 1, then 2, then 0 once the interstitial is
// up.
TEST_F(AdsTimelines, ThreeRestartsCountTwoPassesThenShowAnInterstitialAndTheRunWaitsForItsClose) {
  const std::vector<std::string> inGame = {"--scene BuildLevel1"};
  const Played first = play(kThreeRestarts, 1250, inGame);
  EXPECT_EQ(first.state["scene"], "BuildLevel1");
  EXPECT_EQ(first.state["prefs"]["Ads"], 1);
  EXPECT_EQ(play(kThreeRestarts, 2050, inGame).state["prefs"]["Ads"], 2);

  const Played showing = play(kThreeRestarts, 2400, inGame);
  EXPECT_EQ(showing.state["scene"], "Ads");
  EXPECT_EQ(showing.state["prefs"]["Ads"], 0);
  ASSERT_TRUE(showing.state["ads"]["showing"].is_object());
  EXPECT_EQ(showing.state["ads"]["showing"]["format"], "interstitial");
  EXPECT_EQ(showing.state["ads"]["showing"]["placement"], "Interstitial_Android");
  EXPECT_TRUE(showing.state["suspended"]);
  // 250 frames later in the same replay the ad can be closed, yet the game time equals that of the
  // run stopped at 2400.
  const Played later = play(kThreeRestarts, 2650, inGame);
  EXPECT_EQ(later.state["gameTime"], showing.state["gameTime"]) << "no game time passes behind the ad";
  EXPECT_TRUE(later.state["ads"]["showing"]["canClose"]);

  EXPECT_EQ(play(kThreeRestarts, 3300, inGame).state["scene"], "Ads") << "the run waits for the ad to be closed";
  // The close is clicked at 2700, later than frame 2650, where the run above found canClose set.
  const Played closed = play(kThreeRestarts + "2700 click AdCloseButton\n", 2900, inGame);
  EXPECT_EQ(closed.state["scene"], "BuildLevel1");
  EXPECT_TRUE(closed.state["ads"]["showing"].is_null());
  EXPECT_FALSE(closed.state["suspended"]);
}

// The close comes 440 frames, about 7.3 seconds, after the offer is pressed. By then the video
// counts as finished, and a run stopped at frame 520 already holds the coins.
const std::string kFreeCoins =
    "60 click FreeCoinsButton\n"
    "500 click AdCloseButton\n";

TEST_F(AdsTimelines, AFinishedVideoPaysItsCoinsOnceAndStampsItsTime) {
  const std::vector<std::string> menu = {"--scene MainMenu"};
  const Played paid = play(kFreeCoins, 520, menu);
  EXPECT_EQ(coins(paid), 25);
  EXPECT_EQ(dialog(paid), "Thanks! / Thanks!!! Heres 25");
  EXPECT_TRUE(paid.state["prefs"]["PLAYER_LAST_WATCHED_REWARD_VIDEO"].is_string());

  // Pressing again at once does nothing: the offer counts down.
  const Played again = play(kFreeCoins + "530 dialog answer 0\n600 click FreeCoinsButton\n", 700, menu);
  EXPECT_EQ(coins(again), 25);
  EXPECT_EQ(again.state["dialogs"].size(), 0u);
  EXPECT_FALSE(usable(again, "FreeCoinsButton"));
  // rfind with position 0 tests for a prefix. About 200 frames after the reward, some 3 of the 300
  // seconds have passed, so the label reads 00:04:5x; leaving out the last digit allows for
  // rounding.
  EXPECT_EQ(text(again, "FreeCoinsButtonLabel").rfind("REWARD AVAILABLE IN 00:04:5", 0), 0u)
      << text(again, "FreeCoinsButtonLabel");
}

TEST_F(AdsTimelines, ClicksByNameReachNothingBehindTheAdOrTheDialogAfterIt) {
  const std::vector<std::string> menu = {"--scene MainMenu"};
  // Keeps only the first line of kFreeCoins, with its line break, so that the click at 100 can be
  // slotted in before the close at 500.
  const std::string behind = kFreeCoins.substr(0, kFreeCoins.find('\n') + 1) +
                             "100 click MenuStartButton\n"
                             "500 click AdCloseButton\n"
                             "545 click MenuStartButton\n";
  // The click at 100 lands while the ad is up, the one at 545 while the thank-you dialog is open.
  // The log must give a different reason for each refusal.
  const Played covered = play(behind, 560, menu);
  EXPECT_NE(covered.log.find("click on \"MenuStartButton\" refused: \"AdPoster\" lies over it"), std::string::npos)
      << covered.log;
  EXPECT_NE(covered.log.find("click on \"MenuStartButton\" refused: the dialog \"Thanks!\""), std::string::npos)
      << covered.log;
  EXPECT_EQ(coins(covered), 25);
  EXPECT_TRUE(usable(covered, "MenuStartButton")) << "the menu stayed where it was";

  // The dialog is answered at 550, so the same click at 570 gets through and the menu moves on,
  // which leaves its start button unusable.
  const Played answered = play(behind + "550 dialog answer 0\n570 click MenuStartButton\n", 600, menu);
  EXPECT_FALSE(usable(answered, "MenuStartButton")) << "with the dialog closed the click goes through";
}

TEST_F(AdsTimelines, ASkippedVideoPaysNothingAndSaysWhy) {
  // The skip comes 90 frames after the video is opened, well before its end.
  const Played skipped = play("60 click FreeCoinsButton\n150 click AdSkipButton\n", 200, {"--scene MainMenu"});
  EXPECT_EQ(coins(skipped), 0);
  EXPECT_EQ(dialog(skipped), "HEY! / You must watch the whole video to gain reward");
  // Without a stamp no wait begins, so a skipped video does not use up the offer.
  EXPECT_FALSE(skipped.state["prefs"].contains("PLAYER_LAST_WATCHED_REWARD_VIDEO"));
}

TEST_F(AdsTimelines, WithoutFillTheOffersSaySoAndCannotBePressed) {
  const Played runOver = play("0 key down W\n", 500, {"--scene BuildLevel1", "--ads nofill"});
  EXPECT_EQ(text(runOver, "RunOverVideoButtonLabel"), "No Video Sorry!");
  EXPECT_FALSE(usable(runOver, "RunOverVideoButton"));
  const Played menu = play("", 100, {"--scene MainMenu", "--ads nofill"});
  EXPECT_EQ(text(menu, "FreeCoinsButtonLabel"), "PLEASE COME BACK LATER FOR REWARD");
  EXPECT_FALSE(usable(menu, "FreeCoinsButton"));
  // The same run with fill shows the price label, which proves that the texts above come from the
  // missing fill and not from a menu that is still loading.
  EXPECT_EQ(play("", 100, {"--scene MainMenu", "--ads fill"}).state["texts"]["FreeCoinsButtonLabel"], "25 Coins");
}

TEST_F(AdsTimelines, AVideoUnlocksTheSnowParkForThePlacesStep) {
  const std::string toSnow =
      "60 click MenuStartButton\n"
      "100 click ChoosePlayerOK\n"
      "140 click ChooseItemOK\n"
      "180 click ButtonNext\n"
      "200 click ButtonNext\n";
  // Stops before the unlock click, to show the place as locked first; otherwise the checks after
  // the video could pass on a place that was open all along.
  const Played locked = play(toSnow, 230, {"--scene MainMenu"});
  EXPECT_TRUE(usable(locked, "UnlockByVideoButton"));
  EXPECT_EQ(text(locked, "ChooseLevelOKLabel"), "Buy") << "a locked place is bought, not ridden";

  const Played unlocked =
      play(toSnow + "240 click UnlockByVideoButton\n640 click AdCloseButton\n", 700, {"--scene MainMenu"});
  EXPECT_EQ(unlocked.state["prefs"]["AAA_Snow"], 1);
  // The place is also stored as the selected one, so the player does not have to find it again.
  EXPECT_EQ(unlocked.state["prefs"]["AAA_Places_SelectedMenuItem"], "Snow");
  EXPECT_TRUE(usable(unlocked, "ChooseLevelOK")) << "the unlocked place is offered to ride";
  EXPECT_FALSE(unlocked.state["buttons"]["UnlockByVideoButton"]["active"]);
  EXPECT_EQ(coins(unlocked), 0) << "the place was not paid for";
}

TEST_F(AdsTimelines, TheSecondPaidVideoAsksForARating) {
  // The timed offer comes back five minutes (18,000 frames) after the first reward.
  const std::string twoVideos = kFreeCoins +
                                "530 dialog answer 0\n"
                                "18600 click FreeCoinsButton\n"
                                "19000 click AdCloseButton\n";
  // The first reward falls at about frame 501, so the offer is back at about 18501 and the click
  // at 18600 has some 99 frames to spare.
  const Played asked = play(twoVideos, 19020, {"--scene MainMenu"});
  EXPECT_EQ(coins(asked), 50);
  EXPECT_EQ(dialog(asked, 0), "Thanks! / Thanks!!! Heres 25");
  // The rating prompt queues behind the thanks, so it is found at index 1.
  EXPECT_EQ(dialog(asked, 1), "Rate this game / Enjoying the ride? Tell other riders with a rating.");
  // The first answer closes the thanks, which brings the rating prompt to the front; answer 1
  // there is the one logged as "Later".
  const Played answered =
      play(twoVideos + "19040 dialog answer 0\n19070 dialog answer 1\n", 19100, {"--scene MainMenu"});
  EXPECT_EQ(answered.state["dialogs"].size(), 0u);
  EXPECT_NE(answered.log.find("Store rating: the player chose \"Later\""), std::string::npos);
}

TEST_F(AdsTimelines, ADaylightSavingChangeLeavesTheFreeCoinsWaitExact) {
  // Central European clocks go from 01:59 to 03:00 at 01:00 UTC; the first video is paid at
  // 00:58:08 UTC (frame 501), so the wait ends 300 s later, at 01:03:08 UTC.
  const std::string zone = "TZ='CET-1CEST,M3.5.0,M10.5.0/3'";
  const std::string timeline = kFreeCoins + "530 dialog answer 0\n";
  // 299 seconds after the reward, past the clock change: one second must be left. A wait measured
  // in local time would have gained an hour and ended already.
  const Played before = play(timeline, 501 + 299 * 60, {"--scene MainMenu"}, zone);
  EXPECT_EQ(text(before, "FreeCoinsButtonLabel"), "REWARD AVAILABLE IN 00:00:01");
  EXPECT_FALSE(usable(before, "FreeCoinsButton"));
  // Two seconds later the wait is over, so the change has not lengthened it either.
  const Played after = play(timeline, 501 + 301 * 60, {"--scene MainMenu"}, zone);
  EXPECT_EQ(text(after, "FreeCoinsButtonLabel"), "25 Coins");
  EXPECT_TRUE(usable(after, "FreeCoinsButton"));
}

}  // namespace
}  // namespace hp::test
