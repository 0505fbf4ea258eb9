#pragma once
// Plain records that parameterise a ride: the rider record, one row of a place's height table and
// one buildable place. Authored values come with the content; these are the defaults.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

namespace hp {

/// One selectable rider. The player manager fills the chosen one from the stored attributes.
struct XPStats {
  /// Base of the height-increase threshold: threshold = staticMaxTricks - tricksInRowBeforeHeight.
  static inline int staticMaxTricks = 3;

  std::string name;
  float maxHeight = 1.62f;
  float minHeight = 1.62f;
  float scoreMultiplier = 1.0f;
  int tricksInRowBeforeHeight = 3;          // stamina
  int tricksInRowBeforeHeightDecrease = 0;  // balance
  float slowDownOverSpin = 1.5f;
  float speedUpOverSpin = 4.0f;
  float rotateSpeedVertical = 400.0f;
  float rotateSpeedHorizontal = 400.0f;
  std::string landingFirstCP;
  std::string landingSecondCP;
  float horizonatalDot = 0.7f;
  float verticallDot = -0.5f;
};

/// One row of a place's height table.
struct XPHeightStats {
  float easeTime = 0;  // seconds of the eased reversal at the bottom of the ramp
  float speed = 0;     // the motor's top speed from the next reversal on
  float height = 0;    // metres, shown on the display and kept as the run's best
};

/// One place the game scene can build.
struct XPLevels {
  std::string levelName;
  Template levelTemplate;
  Ref<GameObject> levelInstance;
  float camIn = 36.0f;
  float camOut = 55.0f;
};

}  // namespace hp
