#include "game/ride/item_stats.h"

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/xp_settings.h"

namespace hp {

void Stats::awake() {
  itemName = gameObject().name();
  isLocked = !(Prefs::getInt(itemName, 0) == 1 || isAlreadyUnlocked);
}

void Stats::UnlockThisItem() {
  Prefs::setInt(itemName, 1);
  Prefs::flush();
  isLocked = false;
}

void VehicleStats::onEnable() {
  XPSettings::engineTorque = engineTorque;
  XPSettings::topSpeed = maximumSpeed;
  XPSettings::accelBoost = acceleration;
  XPSettings::NitroTime = nitroTime;
  XPSettings::hp = hp;
}

void LevelStats::onEnable() {
  XPSettings::FirstPrize = firstPrize;
  XPSettings::SecondPrize = secondPrize;
  XPSettings::ThirdPrize = thirdPrize;
}

}  // namespace hp
