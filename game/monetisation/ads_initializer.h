#pragma once
// Starts the ad network once, with the game's id for the platform.
#include <string>

#include "engine/core/component.h"
#include "engine/services/ad_network.h"

namespace hp {

class AdsInitializer : public Component, public AdInitListener {
 public:
  std::string _androidGameId;
  std::string _iOsGameId;
  bool _testMode = false;
  bool _enablePerPlacementMode = true;
  /// The id in use, chosen by the platform.
  std::string _gameId;

  /// Called on creation.
  void InitializeAds();

  void awake() override { InitializeAds(); }
  void onInitializationComplete() override;
  void onInitializationFailed(AdInitError error, const std::string& message) override;
};

}  // namespace hp
