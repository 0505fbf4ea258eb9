/*
 * Runs the "Ads" scene between a level choice and its target, and checks when an interstitial
 * appears, how the stored counter moves and when the target loads. SetUp registers both scenes and
 * names the target, after which `pass` loads "Ads" and runs frames until another scene is active.
 * The counter lives in the "Ads" preference and carries over from pass to pass, so the order of
 * passes within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/monetisation/ads_initializer.h"
#include "game/monetisation/xp_ads.h"
#include "game/monetisation/xp_new_ads.h"
#include "game/persistence/xp_settings.h"
#include "tests/game/monetisation/monetisation_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

/// How one pass through the "Ads" scene went.
struct Pass {
  bool interstitial = false;
  double loadStartedAt = -1;  // game seconds after the pass's first frame
  // Stays at -1 if the counter was not stored.
  int counterAfter = -1;
};

class AdsPassTest : public MonetisationTest {
 protected:
  void SetUp() override {
    MonetisationTest::SetUp();
    // Runs on each load of "Ads" and reads `timesBeforeAd` through `this`, so a test may change
    // that field after SetUp but must do so before loading the scene.
    world->sceneManager().registerScene("Ads", [this](Scene& scene) {
      GameObject& notice = scene.createObject("Advertisement");
      // Starts hidden, so finding it visible later means the pass itself switched it on.
      notice.setActive(false);
      auto& pass = scene.createObject("AdsPass").addComponent<XPNewAds>();
      pass.timesBeforeAd = timesBeforeAd;
      pass.ads = &notice;
    });
    world->sceneManager().registerScene("Target", [](Scene&) {});
    XPSettings::CurrentLevelToLoad = "Target";
    frames(10);  // the default placement loads
  }

  /// Goes through "Ads" once, closing an interstitial as soon as it may be closed.
  Pass pass() {
    Pass result;
    world->sceneManager().loadSceneImmediately("Ads");
    // The load happens at once without advancing time, so the first frame of the pass falls one
    // sixtieth of a second later.
    const double start = world->time().time + 1.0 / 60;
    // The limit of 2000 frames, about 33 seconds of game time, ends a pass that gets stuck; the
    // caller then finds the wrong scene active.
    for (int i = 0; i < 2000 && world->activeScene().name() == "Ads"; ++i) {
      if (network->showing()) {
        result.interstitial = true;
        // The close button may not exist yet while the ad is up, in which case the loop goes on
        // running frames.
        if (world->findObject("AdCloseButton")) {
          click("AdCloseButton");
          continue;
        }
      }
      frame();
      // Recorded once, at the first frame that has a switch pending; later frames leave it alone.
      if (result.loadStartedAt < 0 && world->sceneManager().switchPending()) {
        result.loadStartedAt = world->time().time - start;
      }
    }
    result.counterAfter = Prefs::getInt("Ads", -1);
    return result;
  }

  int timesBeforeAd = 2;
};

TEST_F(AdsPassTest, WithTwoPassesBeforeAnAdEveryThirdReadyPassShowsOneAndResetsTheCounter) {
  std::vector<bool> shown;
  std::vector<int> counters;
  for (int i = 0; i < 4; ++i) {
    // With a limit of 2 the counter goes to 1, then 2; the third pass shows the ad and sets it
    // back to 0, and the fourth starts again at 1.
    const Pass p = pass();
    shown.push_back(p.interstitial);
    counters.push_back(p.counterAfter);
    EXPECT_EQ(world->activeScene().name(), "Target") << "every pass goes on to its target";
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(counters, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(AdsPassTest, WithNoPassesBeforeAnAdEveryReadyPassShowsOne) {
  timesBeforeAd = 0;
  EXPECT_TRUE(pass().interstitial);
  EXPECT_TRUE(pass().interstitial);
}

TEST_F(AdsPassTest, TheTargetLoadsThreeSecondsInWithoutAnAdAndFourWithOneInGameTime) {
  const Pass plain = pass();
  // Allows one and a half frames, 0.025 seconds, because the switch is noticed only between
  // frames.
  EXPECT_NEAR(plain.loadStartedAt, 3.0, 1.5 / 60);
  // Brings the counter to 2, so the pass measured next is the one that shows an ad. The log is
  // opened after it, to count that pass alone.
  pass();
  LogCapture log;
  const Pass shown = pass();
  ASSERT_TRUE(shown.interstitial);
  EXPECT_NEAR(shown.loadStartedAt, 4.0, 1.5 / 60)
      << "the second on screen costs no game time: the run starts after the ad is closed";
  EXPECT_EQ(log.count("Showing Ad: Interstitial_Android"), 1);
  EXPECT_EQ(log.count("Loading Ad: Interstitial_Android"), 1);
}

TEST_F(AdsPassTest, TheNoticeShowsBeforeTheInterstitialAndTheTargetWaitsForItsClose) {
  timesBeforeAd = 0;
  world->sceneManager().loadSceneImmediately("Ads");
  // The extra 0.05 seconds is three frames of margin past the two-second mark.
  seconds(2.05);
  EXPECT_TRUE(world->findObject("Advertisement")) << "the notice shows once the pass has decided";
  seconds(1.0);
  ASSERT_NE(network->showing(), nullptr);
  seconds(30);  // the player looks at the ad for a long while
  EXPECT_FALSE(world->sceneManager().switchPending());
  EXPECT_EQ(world->activeScene().name(), "Ads");
  click("AdCloseButton");
  seconds(1.05);
  // The switch may still be pending or already done by now, so either state passes.
  EXPECT_TRUE(world->sceneManager().switchPending() || world->activeScene().name() == "Target");
}

TEST_F(AdsPassTest, WithoutAnyReadyAdTheCounterGrowsUpToItsCapAndTheFirstReadyPassShows) {
  startAds(AdFill::NoFill);
  // Starting at 97, three passes without an ad give 98, 99 and 99, which reaches the cap without a
  // hundred passes.
  Prefs::setInt("Ads", 97);
  LogCapture log;
  EXPECT_EQ(pass().counterAfter, 98);
  EXPECT_EQ(pass().counterAfter, 99);
  EXPECT_EQ(pass().counterAfter, 99) << "the counter stops at its cap";
  EXPECT_EQ(log.count("Error loading Ad Unit: Interstitial_Android - NO_FILL - "), 3);
  startAds(AdFill::Fill);
  // The new network needs a few frames to load an ad. The counter of 99 is far above the limit of
  // 2, so the next pass shows one.
  frames(10);
  const Pass ready = pass();
  EXPECT_TRUE(ready.interstitial);
  EXPECT_EQ(ready.counterAfter, 0);
}

TEST_F(AdsPassTest, AFailingShowIsLoggedStillResetsTheCounterAndTheTargetLoads) {
  startAds(AdFill::Fail);
  frames(10);
  // Set after SetUp but before the scene is loaded, so this first pass already tries to show an
  // ad.
  timesBeforeAd = 0;
  LogCapture log;
  const Pass failed = pass();
  EXPECT_FALSE(failed.interstitial);
  EXPECT_EQ(failed.counterAfter, 0);
  EXPECT_EQ(log.count("Error showing Ad Unit Interstitial_Android: VIDEO_PLAYER_ERROR - "), 1);
  EXPECT_EQ(world->activeScene().name(), "Target");
}

TEST_F(AdsPassTest, ThePlacementFollowsThePlatform) {
  // Must come before the scene loads, since the placement name is chosen during the pass.
  world->setPlatform(RuntimePlatform::IOS);
  LogCapture log;
  world->sceneManager().loadSceneImmediately("Ads");
  frame();
  EXPECT_EQ(log.count("Loading Ad: Interstitial_iOS"), 1);
}

TEST_F(AdsPassTest, SingletonsAndTheInitializer) {
  // Clears holders left by other tests, so the first object made here becomes the instance.
  XPAds::instance.reset();
  XPBannerAds::Instance.reset();
  XPAds& first = make("Ads1").addComponent<XPAds>();
  make("Ads2").addComponent<XPAds>();
  XPBannerAds& banner = make("Banner1").addComponent<XPBannerAds>();
  make("Banner2").addComponent<XPBannerAds>();
  // Gives the second XPAds a frame to be removed, so the search by name no longer finds its
  // object.
  frame();
  EXPECT_EQ(XPAds::instance.get(), &first);
  EXPECT_EQ(world->findObject("Ads2"), nullptr) << "a second XPAds destroys its own object";
  EXPECT_EQ(XPBannerAds::Instance.get(), &banner);
  EXPECT_EQ(&banner.gameObject().scene(), &world->persistentScene());
  EXPECT_NE(world->findObject("Banner2"), nullptr) << "a later banner holder stays";
  // Non-zero values make the two resets visible, and reading with -1 rules out that the keys were
  // merely deleted.
  Prefs::setInt("NumOfTimesFullscreenCalled", 4);
  Prefs::setInt("NumOfTimesVideoCalled", 7);
  banner.ResetNumberOfTimesOpenedFullScreen();
  banner.ResetNumberOfTimesOpenedVideo();
  EXPECT_EQ(Prefs::getInt("NumOfTimesFullscreenCalled", -1), 0);
  EXPECT_EQ(Prefs::getInt("NumOfTimesVideoCalled", -1), 0);

  LogCapture log;
  // A new network that nothing has initialised yet, so `isInitialised` below can be credited to
  // the starter.
  auto fresh = std::make_shared<LocalAdNetwork>(*world);
  world->get<ServicesSystem>().setAds(fresh);
  world->setPlatform(RuntimePlatform::IOS);
  {
    // Both ids are filled in inside this scope, before the frame below runs the starter. They
    // differ, so the log shows that the iOS one was used.
    ConstructionScope scope(*world);
    auto& starter = make("AdsStart").addComponent<AdsInitializer>();
    starter._androidGameId = "android-id";
    starter._iOsGameId = "ios-id";
  }
  frame();
  EXPECT_TRUE(fresh->isInitialised());
  EXPECT_EQ(log.count("house ads started for ios-id"), 1);
  EXPECT_EQ(log.count("Ads initialisation complete."), 1);
  // The statics outlive this world, so they are cleared for the tests that follow.
  XPAds::instance.reset();
  XPBannerAds::Instance.reset();
}

}  // namespace
}  // namespace hp::test
