#pragma once
// Item components on the main menu's models: lock state and price, and the descriptive numbers
// the stats panels show.
#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace hp {

class Stats : public Component {
 public:
  /// The object's name; also the item's name in the menu kit, whose bought flag "AAA_" + name
  /// it shares with the menu screens.
  std::string itemName;
  bool isLocked = true;
  /// Free from the start.
  bool isAlreadyUnlocked = false;
  std::int32_t cost = 2000;

  /// Stores the bought flag and unlocks the item.
  void UnlockThisItem();
  /// Reads the lock state from the bought flag again (it may have been bought elsewhere).
  void refreshLock();
  std::string ownershipKey() const;

  void awake() override;
};

class VehicleStats : public Stats {
 public:
  float acceleration = 500;
  float engineTorque = 2400;
  float maximumSpeed = 201;
  float weight = 152;
  float nitroTime = 5;
  float hp = 240;

  void onEnable() override;
};

class LevelStats : public Stats {
 public:
  std::int32_t firstPrize = 1000000;
  std::int32_t secondPrize = 800000;
  std::int32_t thirdPrize = 500000;

  void onEnable() override;
};

}  // namespace hp
