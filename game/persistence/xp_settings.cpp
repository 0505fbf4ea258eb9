#include "game/persistence/xp_settings.h"

namespace hp {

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
  PrivacyPolicyLink = "https://halfpipe.example.org/privacy";
}

}  // namespace hp
