/*
 * Keeps one item's values in step with the preference store, under keys built from its name. On
 * awake stored values replace the fields and missing keys are seeded; afterwards use and upgrades
 * change a field and write it straight back. canUpgrade() holds the limit test that the upgrade
 * setters share, and applyUpgrade() picks the setter. An item without a name works in memory only.
 */
#include "game/frontend/xp_item.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/preference_keys.h"

namespace hp {

namespace {

// These suffixes are part of the stored keys; changing one would cut existing players off from
// their saved value.
constexpr std::string_view kStartingAmount = "_startingAmount";
constexpr std::string_view kAmountLeft = "_amountLeft";
constexpr std::string_view kCost = "_cost";
constexpr std::string_view kDuration = "_duration";
constexpr std::string_view kCooldown = "_cooldown";
constexpr std::string_view kDamage = "_damage";
constexpr std::string_view kPointsForUsing = "_pointsForUsing";
constexpr std::string_view kUnlocked = "_unlocked";
constexpr std::string_view kUnlockedAtStart = "_unlockedAtStart";
constexpr std::string_view kResetAmountEveryGame = "_resetAmountEveryGame";

}  // namespace

bool parseItemUpgrade(std::string_view kind, ItemUpgrade& out) {
  // Compares against toString(), so both directions share one spelling. The match is exact and
  // case-sensitive, and `out` is untouched on failure. A new upgrade kind must be added to this
  // list as well.
  for (ItemUpgrade upgrade : {ItemUpgrade::Ammo, ItemUpgrade::Cooldown, ItemUpgrade::Duration, ItemUpgrade::Damage}) {
    if (kind == toString(upgrade)) {
      out = upgrade;
      return true;
    }
  }
  return false;
}

std::string_view toString(ItemUpgrade upgrade) {
  switch (upgrade) {
    case ItemUpgrade::Ammo: return "ammo";
    case ItemUpgrade::Cooldown: return "cooldown";
    case ItemUpgrade::Duration: return "duration";
    case ItemUpgrade::Damage: return "damage";
  }
  return {};
}

std::string XPItem::key(std::string_view suffix) const { return prefkeys::itemKey(name, suffix); }

void XPItem::awake() {
  if (name.empty()) return;
  readOrStore();
}

// Key by key in a fixed order: a stored value replaces the field, a missing one is stored.
void XPItem::readOrStore() {
  const auto intValue = [this](std::string_view suffix, std::int32_t& field, std::int32_t missing) {
    const std::string k = key(suffix);
    if (Prefs::hasKey(k)) {
      field = Prefs::getInt(k, field);
    } else {
      Prefs::setInt(k, missing);
    }
  };
  const auto floatValue = [this](std::string_view suffix, float& field, float missing) {
    const std::string k = key(suffix);
    if (Prefs::hasKey(k)) {
      field = Prefs::getFloat(k, field);
    } else {
      Prefs::setFloat(k, missing);
    }
  };
  const auto flag = [this](std::string_view suffix, bool& field) {
    const std::string k = key(suffix);
    if (Prefs::hasKey(k)) {
      // Flags are stored as integers, and only exactly 1 reads as true.
      field = Prefs::getInt(k, 0) == 1;
    } else {
      Prefs::setInt(k, field ? 1 : 0);
    }
  };
  intValue(kStartingAmount, startingAmount, startingAmount);
  // The field keeps its value when the key is missing; the capacity is stored for it.
  intValue(kAmountLeft, amountLeft, startingAmount);
  intValue(kCost, cost, cost);
  // When the key is missing, startDuration is stored while the field keeps its present value; the
  // next read brings the stored one in. Cooldown works the same way.
  floatValue(kDuration, duration, startDuration);
  floatValue(kCooldown, cooldown, startCooldown);
  floatValue(kDamage, damage, damage);
  intValue(kPointsForUsing, pointsForUsing, pointsForUsing);
  flag(kUnlocked, unlocked);
  flag(kUnlockedAtStart, unlockedAtStart);
  flag(kResetAmountEveryGame, resetAmountEveryGame);
}

void XPItem::readStored() {
  if (!name.empty()) readOrStore();
}

void XPItem::SetAmountLeft(bool add, bool buying, std::int32_t amountToRemove) {
  if (add && buying) {
    // Buying raises the capacity, not the amount left. With a capacity of 8, a step of 5 and a
    // maximum of 10, the result is 10.
    if (canUpgrade(ItemUpgrade::Ammo)) startingAmount = std::min(maxAmount, startingAmount + amountLeftBuyAdd);
  } else if (add) {
    // Adding without buying gives back one unit, up to the capacity; amountToRemove is ignored.
    amountLeft = std::min(amountLeft + 1, startingAmount);
  } else {
    // A negative amountToRemove counts as 0, so it cannot add units. Removing 5 from 3 leaves 0.
    amountLeft = std::max(0, amountLeft - std::max(0, amountToRemove));
  }
  if (name.empty()) return;
  Prefs::setInt(key(kAmountLeft), amountLeft);
  Prefs::setInt(key(kStartingAmount), startingAmount);
}

// An upgrade never passes its limit; an item already beyond it (as authored) keeps its value.
void XPItem::SetCooldownLeft() {
  // Cooldown improves downwards, so maxCooldown is its lowest value: 3 with a step of 2 and a
  // limit of 2 becomes 2, not 1.
  if (canUpgrade(ItemUpgrade::Cooldown)) cooldown = std::max(maxCooldown, cooldown - cooldownBuyAdd);
  if (!name.empty()) Prefs::setFloat(key(kCooldown), cooldown);
}

void XPItem::SetDurationLeft() {
  if (canUpgrade(ItemUpgrade::Duration)) duration = std::min(maxDuration, duration + durationBuyAdd);
  if (!name.empty()) Prefs::setFloat(key(kDuration), duration);
}

void XPItem::SetDamageLeft() {
  if (canUpgrade(ItemUpgrade::Damage)) damage = std::min(maxDamage, damage + damageBuyAdd);
  if (!name.empty()) Prefs::setFloat(key(kDamage), damage);
}

// The comparisons are strict, so a value exactly at its limit can no longer be upgraded.
bool XPItem::canUpgrade(ItemUpgrade upgrade) const {
  switch (upgrade) {
    case ItemUpgrade::Ammo: return startingAmount < maxAmount;
    case ItemUpgrade::Cooldown: return cooldown > maxCooldown;
    case ItemUpgrade::Duration: return duration < maxDuration;
    case ItemUpgrade::Damage: return damage < maxDamage;
  }
  return false;
}

void XPItem::applyUpgrade(ItemUpgrade upgrade) {
  switch (upgrade) {
    case ItemUpgrade::Ammo: SetAmountLeft(true, true, 0); break;
    case ItemUpgrade::Cooldown: SetCooldownLeft(); break;
    case ItemUpgrade::Duration: SetDurationLeft(); break;
    case ItemUpgrade::Damage: SetDamageLeft(); break;
  }
  Debug::log("Item " + name + ": " + std::string(toString(upgrade)) + " upgraded");
}

}  // namespace hp
