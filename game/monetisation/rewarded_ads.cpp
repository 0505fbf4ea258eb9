/*
 * Offers videos on the default placement, which an empty placement name stands for. The coin and
 * unlock offers fill in a VideoReward and leave showing and paying to RewardedVideos, whereas
 * ShowAdvert goes straight to the ad network, pays nothing and is paced by a counter kept in
 * Prefs.
 */
#include "game/monetisation/rewarded_ads.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/services/services.h"
#include "game/monetisation/ad_keys.h"
#include "game/monetisation/rewarded_videos.h"

namespace hp {

namespace {
RewardedVideos& videos() { return World::current().get<RewardedVideos>(); }
}  // namespace

bool RewardedAds::videoReady() { return !videos().busy() && videos().ready(""); }

void RewardedAds::ShowWatchAdvertForCoins(int coins) {
  if (!videoReady()) {
    Debug::log("Watch for coins: no video ready");
    return;
  }
  VideoReward reward;
  reward.source = "watch for " + std::to_string(coins) + " coins";
  reward.coins = coins;
  videos().show("", reward);
}

void RewardedAds::ShowWatchAdvertForUnlock(const std::string& prefName) {
  // Checked before a video is offered, so that nobody watches one for a key that would be refused.
  if (const std::string problem = adkeys::unlockKeyProblem(prefName); !problem.empty()) {
    Debug::error("Watch to unlock: \"" + prefName + "\" cannot be unlocked: " + problem);
    return;
  }
  if (!videoReady()) {
    Debug::log("Watch to unlock " + prefName + ": no video ready");
    return;
  }
  VideoReward reward;
  reward.source = "unlocking " + prefName;
  reward.unlockKey = prefName;
  videos().show("", reward);
}

void RewardedAds::UnlockPref(const std::string& pref) {
  if (const std::string problem = adkeys::unlockKeyProblem(pref); !problem.empty()) {
    Debug::error("UnlockPref: \"" + pref + "\" not unlocked: " + problem);
    return;
  }
  Debug::log("unlocling " + pref);
  Prefs::setInt(pref, 1);
}

bool RewardedAds::ShowAdvert() {
  const int passes = Prefs::getInt(adkeys::kAdsCounter, 0);
  AdNetwork& ads = Services::ads();
  // With numberBeforeAds at 4, calls that find 0, 1, 2 and 3 stored only count up, and the one
  // that finds 4 shows a video if the network is ready.
  if (!ads.isReady() || passes < numberBeforeAds) {
    Prefs::setInt(adkeys::kAdsCounter, std::min(passes + 1, adkeys::kAdsCounterCap));
    return false;
  }
  ads.showDefault([](ShowResult result) { Debug::log("Video: " + std::string(toString(result))); });
  Prefs::setInt(adkeys::kAdsCounter, 0);
  return true;
}

}  // namespace hp
