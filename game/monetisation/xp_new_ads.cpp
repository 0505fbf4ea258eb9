/*
 * Runs the advertising pass that comes before a level. A routine loads the placement, waits, and
 * then either shows an ad or counts the pass; both branches go on to load the level named in
 * XPSettings. Load and show failures are only logged and the routine does not wait for them, so a
 * failed ad does not hold the level back.
 */
#include "game/monetisation/xp_new_ads.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/prefs.h"
#include "engine/services/services.h"
#include "game/monetisation/ad_keys.h"
#include "game/persistence/xp_settings.h"

namespace hp {

void XPNewAds::awake() {
  _adUnitId = Application::platform() == RuntimePlatform::IOS ? _iOsAdUnitId : _androidAdUnitId;
}

void XPNewAds::start() { startRoutine(pass()); }

void XPNewAds::LoadAd() {
  Debug::log("Loading Ad: " + _adUnitId);
  Services::ads().load(_adUnitId, this);
}

void XPNewAds::ShowAd() {
  Debug::log("Showing Ad: " + _adUnitId);
  Services::ads().show(_adUnitId, this);
}

void XPNewAds::IncreaseCount() {
  const int passes = Prefs::getInt(adkeys::kAdsCounter, 0);
  // The lower bound repairs a negative stored count: -5 becomes 0, not -4.
  Prefs::setInt(adkeys::kAdsCounter, std::clamp(passes + 1, 0, adkeys::kAdsCounterCap));
}

Routine XPNewAds::pass() {
  LoadAd();
  // Read before this pass is counted. If timesBeforeAd were 3, passes finding 0, 1 and 2 would
  // count up, and one finding 3 could show an ad.
  const int shown = Prefs::getInt(adkeys::kAdsCounter, 0);
  co_await wait(2.0);
  const bool ready = Services::ads().isReady();
  Debug::log(std::string("Ad ready: ") + (ready ? "True" : "False"));
  if (ready && shown >= timesBeforeAd) {
    if (GameObject* notice = ads.get()) {
      notice->setActive(true);
    } else {
      Debug::warning(gameObject().name() + ": no advertisement notice to show");
    }
    // Gives the notice a second on screen before the ad is requested.
    co_await wait(1.0);
    ShowAd();
    Prefs::setInt(adkeys::kAdsCounter, 0);
    co_await wait(1.0);
  } else {
    IncreaseCount();
    co_await wait(1.0);
  }
  Scenes::loadSceneAsync(XPSettings::CurrentLevelToLoad);
  co_await wait(0.5);
}

void XPNewAds::onAdFailedToLoad(const std::string& placement, AdLoadError error, const std::string& message) {
  Debug::log("Error loading Ad Unit: " + placement + " - " + std::string(toString(error)) + " - " + message);
}

void XPNewAds::onShowFailure(const std::string& placement, AdShowError error, const std::string& message) {
  Debug::log("Error showing Ad Unit " + placement + ": " + std::string(toString(error)) + " - " + message);
}

}  // namespace hp
