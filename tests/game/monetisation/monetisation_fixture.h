#pragma once
// A world on an empty store with a hand-set wall clock and a started house-ad network that
// loads in 10 frames (its default placement is loaded), shows a 1 s interstitial countdown and a 2 s video; helpers to
// let the clock run, press the ad screen's buttons and answer dialogs.
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/services/local_ad_network.h"
#include "engine/services/modal_dialog.h"
#include "engine/services/services.h"
#include "engine/ui/ui_event_system.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/monetisation/rewarded_ads.h"
#include "game/monetisation/rewarded_ads_button.h"
#include "game/monetisation/xp_ads.h"
#include "game/monetisation/xp_time_nagging.h"
#include "tests/game/persistence/persistence_fixture.h"

namespace hp::test {

/// A clock whose local offset moves from `before` to `after` at `change` (a daylight-saving
/// switch), standing still until moved.
class SwitchingClock : public ClockSource {
 public:
  SwitchingClock(WallTime start, WallTime change, std::chrono::seconds before, std::chrono::seconds after)
      : now_(start), change_(change), before_(before), after_(after) {}
  WallTime utcNow() const override { return now_; }
  std::chrono::seconds utcOffset(WallTime at) const override { return at < change_ ? before_ : after_; }
  void advance(std::chrono::system_clock::duration d) { now_ += d; }

 private:
  WallTime now_;
  WallTime change_;
  std::chrono::seconds before_, after_;
};

class MonetisationTest : public WorldTest {
 protected:
  void SetUp() override {
    resetPersistentStatics();
    XPTimeNagging::resetForTesting();
    RewardedAds::numberBeforeAds = 4;
    RewardedAdsButton::currentAdButtonPressed.reset();
    clock = std::make_shared<ManualClock>(*parseIsoTime("2024-01-01T12:00:00Z"));
    world->setClock(clock);
    startAds(AdFill::Fill);
  }
  void TearDown() override {
    WorldTest::TearDown();
    resetPersistentStatics();
    XPTimeNagging::resetForTesting();
  }

  LocalAdNetwork& startAds(AdFill fill) {
    LocalAdSettings settings;
    settings.fill = fill;
    settings.loadFrames = 10;
    settings.interstitialSeconds = 1;
    settings.videoSeconds = 2;
    network = std::make_shared<LocalAdNetwork>(*world, settings);
    world->get<ServicesSystem>().setAds(network);
    network->initialise("halfpipe-test", true, true, nullptr);
    frames(10);  // the default placement loads
    return *network;
  }

  void seconds(double s) { frames(int(s * 60 + 0.5)); }
  /// The wall clock moves on by itself; frames do not move it.
  void later(std::chrono::seconds s) { clock->advance(s); }

  void click(const std::string& name) {
    world->get<UiEventSystem>();
    Input::system().sendUiCommand({UiCommand::Kind::Click, name});
    frame();
  }
  /// Plays the video on screen to its end and closes it.
  void watchToTheEnd() {
    seconds(2.1);
    click("AdCloseButton");
    frame();
  }
  void skipTheVideo() {
    frame();
    click("AdSkipButton");
    frame();
  }

  DialogQueue& dialogs() { return world->get<DialogQueue>(); }
  std::string dialogText() {
    const ModalDialog* d = dialogs().current();
    return d ? d->title + " / " + d->message : std::string("none");
  }
  std::int32_t balance() { return Prefs::getInt("AAA_currency", 0); }

  std::shared_ptr<ManualClock> clock;
  std::shared_ptr<LocalAdNetwork> network;
};

}  // namespace hp::test
