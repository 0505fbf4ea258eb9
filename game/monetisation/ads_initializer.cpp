/*
 * Picks the game id for the platform, passes it to the ad service with this object as listener,
 * and logs the outcome reported back.
 */
#include "game/monetisation/ads_initializer.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/services/services.h"

namespace hp {

void AdsInitializer::InitializeAds() {
  // Every platform other than iOS takes the Android id.
  _gameId = Application::platform() == RuntimePlatform::IOS ? _iOsGameId : _androidGameId;
  Services::ads().initialise(_gameId, _testMode, _enablePerPlacementMode, this);
}

void AdsInitializer::onInitializationComplete() { Debug::log("Ads initialisation complete."); }

void AdsInitializer::onInitializationFailed(AdInitError error, const std::string& message) {
  Debug::log("Ads initialisation failed: " + std::string(toString(error)) + " - " + message);
}

}  // namespace hp
