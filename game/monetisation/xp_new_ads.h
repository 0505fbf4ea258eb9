#pragma once
// The pass through the "Ads" loading scene: shows an interstitial on every
// (timesBeforeAd + 1)-th pass on which one is ready, then loads the scene the caller chose
// (XPSettings::CurrentLevelToLoad).
//
// The pass waits in game time: 2 s after the first frame it decides, 1 s later it shows, and
// 1 s after that it starts the load (3 s in all without an ad, 4 s with one). The world stands
// still while the interstitial is on screen, so the run it leads to starts after the player
// has closed it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/services/ad_network.h"

namespace hp {

class GameObject;

class XPNewAds : public Component, public AdLoadListener, public AdShowListener {
 public:
  std::string _androidAdUnitId = "Interstitial_Android";
  std::string _iOsAdUnitId = "Interstitial_iOS";
  /// The placement in use, chosen on creation by the platform.
  std::string _adUnitId;
  /// Passes without an interstitial that go by before one is shown.
  int timesBeforeAd = 0;
  /// Shown once the pass has decided to show an interstitial.
  Ref<GameObject> ads;

  void LoadAd();
  void ShowAd();
  /// One more pass without an interstitial (the counter stops at its cap).
  void IncreaseCount();

  void awake() override;
  void start() override;

  void onAdFailedToLoad(const std::string& placement, AdLoadError error, const std::string& message) override;
  void onShowFailure(const std::string& placement, AdShowError error, const std::string& message) override;

 private:
  Routine pass();
};

}  // namespace hp
