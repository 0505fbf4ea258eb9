/*
 * Defines the privacy link, whose text the build must supply, and restores the shared static
 * settings to fixed values between tests.
 */
#include "game/persistence/xp_settings.h"

#ifndef HALFPIPE_PRIVACY_URL
#error "HALFPIPE_PRIVACY_URL is set by the build (game/persistence/module.cmake)"
#endif

namespace hp {

// This string can be changed at run time; defaultPrivacyPolicyLink() keeps returning the built-in
// text.
std::string XPSettings::PrivacyPolicyLink = HALFPIPE_PRIVACY_URL;

const char* XPSettings::defaultPrivacyPolicyLink() { return HALFPIPE_PRIVACY_URL; }

void XPSettings::resetForTesting() {
  CurrentLevelToLoad = "MainMenu";
  ScoreToCoinsDivide = 150;
  gameName = GameName::scoot;
  currentBike = "UVX";
  engineTorque = 0.05f;
  topSpeed = 12.0f;
  accelBoost = 500.0f;
  XPSettings::hp = 40.0f;
  NitroTime = 5.0f;
  FirstPrize = 10000;
  SecondPrize = 10000;
  ThirdPrize = 10000;
  PrivacyPolicyLink = defaultPrivacyPolicyLink();
}

}  // namespace hp
