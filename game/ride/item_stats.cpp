#include "game/ride/item_stats.h"

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/preference_keys.h"
#include "game/persistence/xp_settings.h"

namespace hp {

// The menu kit's bought flag: a model bought on a carousel is owned on the menu screens too.
std::string Stats::ownershipKey() const { return prefkeys::menuKitKey(itemName); }

void Stats::awake() {
  itemName = gameObject().name();
  refreshLock();
}

void Stats::refreshLock() { isLocked = !(Prefs::getInt(ownershipKey(), 0) == 1 || isAlreadyUnlocked); }

void Stats::UnlockThisItem() {
  Prefs::setInt(ownershipKey(), 1);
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
