/*
 * Exercises the widgets that trade a watched video for an unlocked entry or coins, and the counter
 * that spaces out ordinary adverts. A press starts the video on the fixture's network, the test
 * finishes or skips it, and the result travels through Prefs to the entry's buttons and dialogs.
 * An entry's object name is also its Prefs key, which is why two entries of the same name share an
 * unlock and why some names have to be refused.
 */
#include "game/monetisation/video_widgets.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/monetisation/ad_keys.h"
#include "game/monetisation/rewarded_ads.h"
#include "tests/game/monetisation/monetisation_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

class VideoWidgetsTest : public MonetisationTest {
 protected:
  /// A place entry named `name` with its level button and its watch-a-video button.
  LockedItem& entry(const std::string& name, bool unlockedAtStart = false) {
    // Holds back the components' start-up until the function returns. The fields below are
    // assigned after addComponent, and start-up already reads them: an entry made with
    // unlockedAtStart has its key stored before any frame runs.
    ConstructionScope scope(*world);
    GameObject& object = make(name);
    auto& level = make(name + "Play", &object.transform()).addComponent<Button>();
    auto& video = make(name + "Video", &object.transform()).addComponent<Button>();
    auto& locked = object.addComponent<LockedItem>();
    locked.unlockedAtStart = unlockedAtStart;
    locked.levelButton = &level;
    locked.buyButton = &video;
    return locked;
  }
  // The offer is shown or hidden by switching the whole button object on or off, not by its
  // interactable state.
  bool videoOffered(const LockedItem& item) { return item.buyButton->gameObject().activeSelf(); }
};

TEST_F(VideoWidgetsTest, AnEntryUnlockedAtStartIsPlayableOnItsFirstFrame) {
  LockedItem& city = entry("City", true);
  // Stored as soon as the entry is built; the buttons are checked after the frame that follows.
  EXPECT_EQ(Prefs::getInt("City", 0), 1);
  frame();
  EXPECT_TRUE(city.unlocked);
  EXPECT_TRUE(city.levelButton->interactable());
  EXPECT_FALSE(videoOffered(city));
}

TEST_F(VideoWidgetsTest, AVideoWatchedToTheEndUnlocksTheEntryOnTheNextFrame) {
  LockedItem& snow = entry("Snow");
  frame();
  EXPECT_FALSE(snow.levelButton->interactable());
  // Being locked is not enough for the offer; the network must have a video to show as well.
  EXPECT_TRUE(videoOffered(snow)) << "locked, and a video is ready";

  snow.PlayVID();
  watchToTheEnd();
  EXPECT_EQ(Prefs::getInt("Snow", 0), 1);
  EXPECT_TRUE(snow.levelButton->interactable());
  EXPECT_FALSE(videoOffered(snow));
  EXPECT_EQ(Prefs::getString("JustUnlocked"), "Snow") << "the flag names the entry it speaks of";

  // Another entry made afterwards is not the one unlocked: it keeps its offer and the flag stays.
  LockedItem& beach = entry("Beach");
  // Eleven frames give this entry repeated chances to take a flag that belongs to another name.
  frames(11);
  EXPECT_FALSE(beach.justUnlocked);
  EXPECT_TRUE(videoOffered(beach));
  EXPECT_EQ(Prefs::getString("JustUnlocked"), "Snow");
  // The unlocked entry made again (a new scene) sees it once and clears it.
  LockedItem& again = entry("Snow");
  // The flag is consumed while the entry is built, with no frame in between, and removing the key
  // keeps a third Snow from seeing it too.
  EXPECT_TRUE(again.justUnlocked);
  EXPECT_FALSE(Prefs::hasKey("JustUnlocked"));
}

TEST_F(VideoWidgetsTest, ASkippedUnlockVideoLeavesTheEntryLockedAndTheOfferOpen) {
  LockedItem& snow = entry("Snow");
  frame();
  snow.PlayVID();
  skipTheVideo();
  // The extra frames let a late unlock or a withdrawn offer show itself before the checks.
  frames(12);
  EXPECT_FALSE(snow.levelButton->interactable());
  EXPECT_TRUE(videoOffered(snow));
  EXPECT_EQ(dialogText(), "HEY! / You must watch the whole video to gain reward");
}

TEST_F(VideoWidgetsTest, WithoutAVideoTheOfferHidesAndALockedEntryStaysLocked) {
  // Must come before the entry is made, so that no video is ready at any point of its life.
  startAds(AdFill::NoFill);
  LockedItem& snow = entry("Snow");
  frames(12);
  EXPECT_FALSE(videoOffered(snow));
  // Calling PlayVID directly goes past the hidden button; with no video it must neither show
  // anything nor grant the unlock.
  snow.PlayVID();
  frame();
  EXPECT_EQ(network->showing(), nullptr);
  EXPECT_FALSE(snow.levelButton->interactable());
}

TEST_F(VideoWidgetsTest, ObjectNamesThatAreTheGamesOwnKeysAreRefused) {
  // The value 2 differs from the 1 an unlock stores, so an overwrite by the entry named Ads would
  // be noticed.
  Prefs::setInt("Ads", 2);
  LogCapture log;
  for (const char* name : {"Ads", "AAA_currency", "PLAYER_CALL_RATING", "Player.Money", "JustUnlocked"}) {
    // Asking for an unlock at start makes this the strictest form: even then the reserved key must
    // not be written.
    LockedItem& item = entry(name, true);
    frame();
    EXPECT_FALSE(item.unlocked) << name;
    EXPECT_FALSE(videoOffered(item)) << name;
    item.PlayVID();
    // The static calls are tried as well, since they take a key without going through an entry.
    RewardedAds::UnlockPref(name);
    RewardedAds::ShowWatchAdvertForUnlock(name);
  }
  frame();
  EXPECT_EQ(network->showing(), nullptr);
  EXPECT_EQ(Prefs::getInt("Ads", 0), 2) << "the counter is untouched";
  EXPECT_FALSE(Prefs::hasKey("AAA_currency"));
  EXPECT_FALSE(Prefs::hasKey("Player.Money"));
  // Each of the three messages appears once per name, so five names give five of each.
  EXPECT_EQ(log.count(LogLevel::Error, "cannot be an unlock key"), 5);
  EXPECT_EQ(log.count(LogLevel::Error, "not unlocked"), 5);
  EXPECT_EQ(log.count(LogLevel::Error, "cannot be unlocked"), 5);
  // An acceptable key has no problem text; anything else gets a reason.
  EXPECT_EQ(adkeys::unlockKeyProblem("Snow"), "");
  EXPECT_NE(adkeys::unlockKeyProblem(""), "");
}

TEST_F(VideoWidgetsTest, WatchingForCashAddsTheCoinsOnce) {
  auto& cash = make("WatchForCoins").addComponent<UnlockForCash>();
  cash.coins = 35;
  frame();
  cash.PlayVID();
  // The second press must not queue another payout: the balance ends at 35, not 70.
  cash.PlayVID();  // a second press while the video plays
  watchToTheEnd();
  frames(12);
  EXPECT_EQ(balance(), 35);
  EXPECT_EQ(dialogText(), "Thanks! / Thanks!!! Heres 35");
}

TEST_F(VideoWidgetsTest, TheCounterGatedVideoShowsOnceEnoughPassesWentBy) {
  RewardedAds::numberBeforeAds = 2;
  std::vector<bool> shown;
  for (int pass = 0; pass < 4; ++pass) {
    shown.push_back(RewardedAds::ShowAdvert());
    // Finishing the video first means the next false comes from the counter and not from a video
    // still on screen.
    if (shown.back()) watchToTheEnd();
    frames(11);
  }
  // With a limit of 2 the counter goes 1, 2, then the third pass shows a video and starts it over,
  // and the fourth pass leaves it at 1.
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(Prefs::getInt("Ads", -1), 1);
}

}  // namespace
}  // namespace hp::test
