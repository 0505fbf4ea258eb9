#pragma once
// Process-wide run settings: the scene the loading flow loads next, the score-to-coins divisor,
// the game variant and values copied from the enabled vehicle and level records.
#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace hp {

enum class GameName : int { scoot = 0, bmx = 1, skate = 2, roller = 3 };

class XPSettings : public Component {
 public:
  static inline std::string CurrentLevelToLoad = "MainMenu";
  static inline std::int32_t ScoreToCoinsDivide = 150;
  static inline GameName gameName = GameName::scoot;
  static inline std::string currentBike = "UVX";
  static inline float engineTorque = 0.05f;
  static inline float topSpeed = 12.0f;
  static inline float accelBoost = 500.0f;
  static inline float hp = 40.0f;
  static inline float NitroTime = 5.0f;
  static inline std::int32_t FirstPrize = 10000;
  static inline std::int32_t SecondPrize = 10000;
  static inline std::int32_t ThirdPrize = 10000;
  /// The privacy policy a link button opens unless it names another address; the build's
  /// HALFPIPE_PRIVACY_URL setting.
  static std::string PrivacyPolicyLink;
  static const char* defaultPrivacyPolicyLink();

  std::string GameCenterScoreBoardName = "scoreboard";

  /// Puts every static back to its start-of-process value. The game never calls this; tests do,
  /// because the statics outlive each case.
  static void resetForTesting();
};

}  // namespace hp
