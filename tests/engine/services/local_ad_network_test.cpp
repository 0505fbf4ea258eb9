/*
 * Steps a LocalAdNetwork through complete ads, from initialise and load to show and close, one
 * world frame at a time, and compares the callbacks it makes with an expected list. The fixture's
 * network() installs and starts a network with short, fixed timings, so a test can count the
 * frames to each change. One Journal serves as load, show, event and start listener, and tests
 * clear it before the part they want to check. The order matters: a placement needs a start, then
 * a load and its frames, before a show can succeed. The last two tests cover dialog answers and a
 * URL opener that only logs.
 */
#include "engine/services/local_ad_network.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/services/ad_screen.h"
#include "engine/services/modal_dialog.h"
#include "engine/services/services.h"
#include "engine/services/web_address.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

using test::LogCapture;

/// Writes what it hears as "<what> <placement>[ <detail>]".
class Journal : public AdLoadListener, public AdShowListener, public AdEventListener, public AdInitListener {
 public:
  // Entries keep their order of arrival, so one vector comparison checks which callbacks came, how
  // often and in what order. Message texts are dropped and error codes kept by name.
  std::vector<std::string> heard;
  void onInitializationComplete() override { heard.push_back("started"); }
  void onInitializationFailed(AdInitError e, const std::string&) override {
    heard.push_back("start failed " + std::string(toString(e)));
  }
  void onAdLoaded(const std::string& p) override { heard.push_back("loaded " + p); }
  void onAdFailedToLoad(const std::string& p, AdLoadError e, const std::string&) override {
    heard.push_back("load failed " + p + " " + std::string(toString(e)));
  }
  void onShowStart(const std::string& p) override { heard.push_back("show start " + p); }
  void onShowClick(const std::string& p) override { heard.push_back("click " + p); }
  void onShowComplete(const std::string& p, ShowResult r) override {
    heard.push_back("complete " + p + " " + std::string(toString(r)));
  }
  void onShowFailure(const std::string& p, AdShowError e, const std::string&) override {
    heard.push_back("show failed " + p + " " + std::string(toString(e)));
  }
  void onAdReady(const std::string& p) override { heard.push_back("ready " + p); }
  // Comes from the network-wide listener, while "show start" comes from the listener given to
  // show(). The different words let a test tell the two apart when one Journal is both.
  void onAdStarted(const std::string& p) override { heard.push_back("started " + p); }
  void onAdFinished(const std::string& p, ShowResult r) override {
    heard.push_back("finished " + p + " " + std::string(toString(r)));
  }
  void onAdError(const std::string&) override { heard.push_back("error"); }
};

/// The same, as a component of a scene object.
class ListeningComponent : public Component, public AdShowListener {
 public:
  void onShowComplete(const std::string&, ShowResult) override { ++completions; }
  int completions = 0;
};

class LocalAdNetworkTest : public test::WorldTest {
 protected:
  // Each timing turns into a frame count at 60 frames a second: a load takes 10 frames, an
  // interstitial's countdown 60 and a video 120. The tests' frames(...) calls depend on these
  // values, so change them together. The returned reference relies on the services system holding
  // the shared pointer, and a second call puts a new network in its place.
  LocalAdNetwork& network(AdFill fill = AdFill::Fill) {
    LocalAdSettings settings;
    settings.fill = fill;
    settings.loadFrames = 10;
    settings.interstitialSeconds = 1;
    settings.videoSeconds = 2;
    auto made = std::make_shared<LocalAdNetwork>(*world, settings);
    // With a single house ad the choice is fixed, which lets a test expect the headline "City
    // nights".
    made->setHouseAds({{"City nights", "Ride the rooftops", "", Color::fromRgb(0x335577)}});
    world->get<ServicesSystem>().setAds(made);
    // The journal hears the start as well, so a test that doesn't clear it must expect "started"
    // first.
    made->initialise("test-game", true, true, &journal);
    return *made;
  }
  // The command names its target object and is acted on during the frame that follows, so the
  // caller can check the outcome straight after.
  void click(const std::string& name) {
    world->get<UiEventSystem>();
    Input::system().sendUiCommand({UiCommand::Kind::Click, name});
    frame();
  }
  // Null means there is no object of that name, which the tests read as "not on screen".
  GameObject* shown(const std::string& name) { return world->findObject(name); }
  Journal journal;
};

TEST_F(LocalAdNetworkTest, LoadsCompleteAfterTheirFramesWithTheRunsFill) {
  struct Case {
    AdFill fill;
    std::vector<std::string> heard;
    bool ready;
  };
  // Fail loads exactly as Fill does, because that mode breaks only at the show. NoFill is the one
  // whose load fails.
  for (const Case& c : {Case{AdFill::Fill, {"started", "loaded Interstitial_Android"}, true},
                        Case{AdFill::Fail, {"started", "loaded Interstitial_Android"}, true},
                        Case{AdFill::NoFill, {"started", "load failed Interstitial_Android NO_FILL"}, false}}) {
    journal.heard.clear();
    LocalAdNetwork& ads = network(c.fill);
    ads.load("Interstitial_Android", &journal);
    // One frame short of loadFrames: after 9 frames nothing may be ready yet, and the tenth
    // completes the load.
    frames(9);
    EXPECT_FALSE(ads.isReady("Interstitial_Android"));
    frame();
    // Only the load that was given the journal appears here. The default placement loads too, but
    // adds no entry.
    EXPECT_EQ(journal.heard, c.heard) << toString(c.fill);
    EXPECT_EQ(ads.isReady("Interstitial_Android"), c.ready) << toString(c.fill);
    EXPECT_EQ(ads.isReady(), c.ready) << "the default placement loads by itself";
  }
}

TEST_F(LocalAdNetworkTest, NothingLoadsOrShowsBeforeTheStartAndAStartNeedsAGameId) {
  // Built by hand because network() would already have started it.
  auto ads = std::make_shared<LocalAdNetwork>(*world);
  world->get<ServicesSystem>().setAds(ads);
  ads->load("Rewarded_Android", &journal);
  ads->show("Rewarded_Android", &journal);
  ads->initialise("", false, true, &journal);
  frame();
  // Each refused call still answers its listener, in the order the calls were made, so a caller is
  // not left waiting.
  EXPECT_EQ(journal.heard, (std::vector<std::string>{"load failed Rewarded_Android INITIALIZE_FAILED",
                                                     "show failed Rewarded_Android NOT_INITIALIZED",
                                                     "start failed INVALID_ARGUMENT"}));
  EXPECT_FALSE(ads->isInitialised());
}

TEST_F(LocalAdNetworkTest, AnInterstitialSuspendsTheWorldAndClosesOnlyAfterItsCountdown) {
  LocalAdNetwork& ads = network();
  ads.load("Interstitial_Android", &journal);
  frames(10);
  journal.heard.clear();
  ads.show("Interstitial_Android", &journal);
  // The show takes effect within one frame: the world is suspended and the ad's objects exist.
  frame();
  EXPECT_TRUE(world->suspended());
  ASSERT_NE(ads.showing(), nullptr);
  EXPECT_EQ(ads.showing()->format, AdScreenState::Format::Interstitial);
  EXPECT_EQ(ads.showing()->headline, "City nights");
  EXPECT_EQ(journal.heard, (std::vector<std::string>{"show start Interstitial_Android"}));
  ASSERT_NE(shown("AdScreen"), nullptr);
  EXPECT_EQ(shown("AdBadgeLabel")->getComponent<Text>()->text(), "ADVERTISEMENT");
  EXPECT_EQ(shown("AdCountdown")->getComponent<Text>()->text(), "Close in 1");
  EXPECT_EQ(shown("AdCloseButton"), nullptr) << "no way out during the countdown";
  EXPECT_EQ(shown("AdSkipButton"), nullptr);

  // The countdown runs on although the world is suspended. With the frame above this makes 61
  // frames, just past the one-second wait, so the close button has replaced the countdown.
  frames(60);
  ASSERT_NE(shown("AdCloseButton"), nullptr);
  EXPECT_FALSE(ads.isReady("Interstitial_Android")) << "a shown ad is used up";
  click("AdCloseButton");
  EXPECT_EQ(ads.showing(), nullptr);
  EXPECT_EQ(journal.heard.back(), "complete Interstitial_Android Finished");
  // The ad is over as soon as the click is handled, but the world gets one more frame to resume
  // and remove the ad's objects.
  frame();
  EXPECT_FALSE(world->suspended());
  EXPECT_EQ(shown("AdScreen"), nullptr);
}

TEST_F(LocalAdNetworkTest, ARewardedVideoFillsItsBarAndEndsFinishedOrSkipped) {
  LocalAdNetwork& ads = network();
  // The journal now listens twice: to the whole network here, and to the single show through the
  // argument of show().
  ads.addListener(&journal);
  ads.load("Rewarded_Android", nullptr);
  frames(10);
  journal.heard.clear();

  ads.show("Rewarded_Android", &journal);
  // One frame to open and 60 of the video's 120 give a fill of 0.5. The tolerance of 0.02 allows
  // for about two frames either way.
  frames(61);  // half of the two-second video
  const Image* bar = shown("AdProgressBar")->getComponent<Image>();
  EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
  EXPECT_EQ(shown("AdPlacementName")->getComponent<Text>()->text(), "Rewarded_Android");
  EXPECT_EQ(shown("AdCloseButton"), nullptr);
  ads.closeShown();
  EXPECT_NE(ads.showing(), nullptr) << "closing is refused until the video has played";
  // Brings the total to 121 frames, past the video's 120, so closing now counts as Finished.
  frames(60);
  EXPECT_EQ(shown("AdSkipButton"), nullptr) << "nothing left to skip at the end";
  click("AdCloseButton");
  // At both ends of the show its own listener is told before the network-wide one.
  EXPECT_EQ(journal.heard,
            (std::vector<std::string>{"show start Rewarded_Android", "started Rewarded_Android",
                                      "complete Rewarded_Android Finished", "finished Rewarded_Android Finished"}));

  journal.heard.clear();
  // Showing used up the first ad, so the placement has to load again before its second show.
  ads.load("Rewarded_Android", nullptr);
  frames(10);
  ads.show("Rewarded_Android", &journal);
  // Far short of 120 frames, so the skip button is still there and ending now gives Skipped.
  frames(3);
  click("AdSkipButton");
  EXPECT_EQ(journal.heard.back(), "finished Rewarded_Android Skipped");
}

TEST_F(LocalAdNetworkTest, OneAdShowsAtATimeAndEachShowEndsOnce) {
  LocalAdNetwork& ads = network();
  // No load() call is needed, as the default placement loads by itself in these 10 frames.
  frames(10);
  std::vector<ShowResult> results;
  ads.showDefault([&](ShowResult r) { results.push_back(r); });
  ads.showDefault([&](ShowResult r) { results.push_back(r); });
  // Longer than either timer, 60 or 120 frames, yet the first show has no result: an ad that has
  // run its time stays up until it is closed. Only the refused second show has answered.
  frames(130);
  ASSERT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed})) << "the second show is refused";
  ads.closeShown();
  // Nothing is left to close, so this must not deliver the first show's result again.
  ads.closeShown();
  frames(2);
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Finished}));
  frames(10);
  EXPECT_TRUE(ads.isReady()) << "the default placement reloads after its show";
}

TEST_F(LocalAdNetworkTest, FailModeLoadsButFailsAtTheShowWithoutSuspending) {
  LocalAdNetwork& ads = network(AdFill::Fail);
  ads.addListener(&journal);
  ads.load("Rewarded_iOS", &journal);
  frames(10);
  journal.heard.clear();
  ads.show("Rewarded_iOS", &journal);
  frames(2);
  EXPECT_FALSE(world->suspended());
  // The show never starts, so there is no "show start" entry. Its own listener hears the failure
  // first, then the network-wide listener hears the error and a Failed finish.
  EXPECT_EQ(journal.heard, (std::vector<std::string>{"show failed Rewarded_iOS VIDEO_PLAYER_ERROR", "error",
                                                     "finished Rewarded_iOS Failed"}));
}

TEST_F(LocalAdNetworkTest, DestroyedListenersAreNotCalled) {
  LocalAdNetwork& ads = network();
  frames(10);
  GameObject& holder = make("Holder");
  auto& listener = holder.addComponent<ListeningComponent>();
  ads.load("Rewarded_Android", nullptr);
  frames(10);
  ads.show("Rewarded_Android", &listener);
  // More than the video's 120 frames, so the close below is accepted and would call the listener
  // if it still existed.
  frames(125);
  // The network was given a plain pointer to this object's component, so it has to notice the
  // destruction before it reports the end of the show.
  destroy(holder);
  ads.closeShown();
  frames(2);
  EXPECT_EQ(ads.showing(), nullptr) << "the show ends cleanly with nobody to tell";
}

TEST_F(LocalAdNetworkTest, KeysAndPadCloseAnAdOnceAllowedAndSkipAVideoBefore) {
  LocalAdNetwork& ads = network();
  // Press and release each get their own frame, so every tap counts as a new key press.
  const auto tap = [&](KeyCode key) {
    Input::pressKey(key);
    frame();
    Input::releaseKey(key);
    frame();
  };
  ads.load("Interstitial_Android", nullptr);
  frames(10);
  ads.show("Interstitial_Android", &journal);
  frame();
  // Only a few frames into the 60-frame countdown, so Escape has no effect yet. The same key ends
  // a video early further down.
  tap(KeyCode::Escape);
  EXPECT_NE(ads.showing(), nullptr) << "an interstitial cannot be skipped during its countdown";
  frames(60);
  Input::pressPadButton(PadButton::South);
  frame();
  Input::releasePadButton(PadButton::South);
  frame();
  EXPECT_EQ(ads.showing(), nullptr);
  EXPECT_EQ(journal.heard.back(), "complete Interstitial_Android Finished");

  ads.load("Rewarded_Android", nullptr);
  frames(10);
  ads.show("Rewarded_Android", &journal);
  frame();
  tap(KeyCode::Return);
  EXPECT_NE(ads.showing(), nullptr) << "confirming does not end a video that is still playing";
  tap(KeyCode::Escape);
  EXPECT_EQ(journal.heard.back(), "complete Rewarded_Android Skipped");
}

TEST_F(LocalAdNetworkTest, ThePosterTapReachesTheShowListener) {
  LocalAdNetwork& ads = network();
  ads.load("Interstitial_iOS", nullptr);
  frames(10);
  ads.show("Interstitial_iOS", &journal);
  frame();
  click("AdPoster");
  frame();
  EXPECT_EQ(journal.heard.back(), "click Interstitial_iOS");
}

TEST_F(LocalAdNetworkTest, DialogAnswersFromTheInputReachTheDialogOnScreen) {
  std::vector<std::string> answered;
  ModalDialog dialog;
  dialog.title = "Rate this game";
  dialog.buttons = {"Rate now", "Later"};
  // The index of the button that a dismissal counts as, here "Later".
  dialog.dismissButton = 1;
  dialog.onResult = [&](int, const std::string& label) { answered.push_back(label); };
  world->get<DialogQueue>().show(dialog);
  // Queued behind the first dialog. The answer must reach the one on screen and leave this one for
  // the dismissal, which is why a frame runs after each.
  world->get<DialogQueue>().show(dialog);
  Input::system().answerDialog(0);
  frame();
  Input::system().dismissDialog();
  frame();
  EXPECT_EQ(answered, (std::vector<std::string>{"Rate now", "Later"}));
  EXPECT_FALSE(world->get<DialogQueue>().hasOpenDialog());
}

TEST(LoggingUrlOpenerTest, LogsGoodAddressesAndRefusesBadOnes) {
  LogCapture log;
  LoggingUrlOpener opener;
  // Returns true for an acceptable address although no browser starts. The refused one is neither
  // kept in opened() nor logged as "not opened", hence the count of 1.
  EXPECT_TRUE(opener.open("https://example.org/privacy"));
  EXPECT_FALSE(opener.open("https://example.org/$(reboot)"));
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.org/privacy"}));
  EXPECT_EQ(log.count("not opened: this run starts no browser"), 1);
}

}  // namespace
}  // namespace hp
