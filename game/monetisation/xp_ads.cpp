/*
 * Keeps the first live instance of two advertising components and zeroes two stored call counters.
 */
#include "game/monetisation/xp_ads.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/prefs.h"
#include "game/monetisation/ad_keys.h"

namespace hp {

void XPAds::awake() {
  // Comparing with this keeps the current instance from destroying itself if awake runs on it
  // again.
  if (instance && instance.get() != this) {
    destroy(gameObject());
    return;
  }
  instance = this;
}

void XPBannerAds::awake() {
  if (Instance) return;
  Instance = this;
  Scenes::dontDestroyOnLoad(gameObject());
}

void XPBannerAds::ResetNumberOfTimesOpenedFullScreen() { Prefs::setInt(adkeys::kFullscreenCalls, 0); }

void XPBannerAds::ResetNumberOfTimesOpenedVideo() { Prefs::setInt(adkeys::kVideoCalls, 0); }

}  // namespace hp
