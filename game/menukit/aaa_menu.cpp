/*
 * Reads and writes the menus' preferences and moves the player's coins. The balance exists three
 * times: in the preferences, in the menu manager and in the typed store's cache. A purchase
 * refreshes the manager's copy, checks the price, writes the goods and the new balance in one
 * transaction, reads the result back, and only then updates the copies and raises `balanceMoved`.
 * `AddCurrency` and `GrantCoins` also work in a scene without a menu manager; the purchases and
 * `RemoveCurrency` do not.
 */
#include "game/menukit/aaa_menu.h"

#include <exception>
#include <functional>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_screen.h"
#include "game/menukit/aaa_menu_screen_item.h"
#include "game/persistence/coin_balance.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/preference_keys.h"

namespace QuorvelStudio {

namespace {

using hp::prefkeys::menuKitKey;

// A balance stays a 32-bit integer: a sum beyond its range stops at the edge instead of
// wrapping round to the other sign.
std::int32_t clampedBalance(std::int64_t value) {
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  // Callers widen to 64 bits before they add or subtract, so the true sum arrives here: 2147483600
  // plus 100 is 2147483700, which is above the limit and becomes 2147483647.
  if (value < lowest || value > highest) {
    hp::Debug::warning("currency out of range (" + std::to_string(value) + "); keeping the nearest balance");
    return static_cast<std::int32_t>(value < lowest ? lowest : highest);
  }
  return static_cast<std::int32_t>(value);
}

// The purchase operations run where a menu manager lives. Its balance is brought up to date
// first: coins stored earlier in this frame (a run's reward, a prize) would otherwise be
// overwritten by a balance computed from last frame's value.
AAAMenuManager* refreshedManager(const char* operation) {
  // Callers must stop on null before they write anything.
  AAAMenuManager* manager = AAAMenuManager::instance.get();
  if (!manager) {
    hp::Debug::error(std::string(operation) + ": no menu manager in this scene");
    return nullptr;
  }
  manager->LoadBalance();
  return manager;
}

// The stored balance, the manager's copy and the typed store's cached copy become `balance`.
void settleBalance(AAAMenuManager& manager, std::int32_t balance) {
  // Purchases come here only after the read-back has succeeded, so a refused transaction never
  // reaches the copies.
  manager.currencyValue = balance;
  hp::ConfigurationDirector::Player::SetMoney(balance);
}

// Listeners get the signed change, -30 for 30 coins spent, and hear nothing when the balance stays
// put. It is 64 bits wide because two 32-bit balances can lie further apart than 32 bits can hold.
void announceMove(std::int64_t before, std::int64_t after) {
  if (after != before) AAAMenu::balanceMoved.raise(after - before);
}

void logBalanceAndCost(const AAAMenuManager& manager, const IBuyable& item) {
  hp::Debug::log("currency " + std::to_string(manager.currencyValue) + " cost " + std::to_string(item.cost));
}

// A missing key reads as 0, so without the `hasKey` test a balance of 0 would seem stored when it
// was not.
bool storedBalanceIs(std::int32_t balance) {
  return hp::Prefs::hasKey(hp::prefkeys::currencyKey()) && hp::Prefs::getInt(hp::prefkeys::currencyKey(), 0) == balance;
}

// Runs the writes of one purchase as a single transaction and reads back what it stored. A
// store that cannot keep the group keeps none of it (it throws, or logs and undoes), and the
// purchase is then reported as not made.
bool storeTogether(const std::string& what, const std::function<void()>& writes,
                   const std::function<bool()>& allStored) {
  try {
    hp::Prefs::transaction(writes);
  } catch (const std::exception& failure) {
    hp::Debug::error(what + " not stored: " + failure.what());
    return false;
  }
  if (!allStored()) {
    hp::Debug::error(what + " not stored: the store kept none of its writes");
    return false;
  }
  return true;
}

}  // namespace

// Flags are kept as integers: 1 is true, while a missing key or any other number is false.
bool AAAMenu::GetBoolPlayerPreference(const std::string& prefsName) {
  const std::string key = menuKitKey(prefsName);
  hp::Debug::log("Get bool PP " + key);
  return hp::Prefs::getInt(key, 0) == 1;
}

void AAAMenu::SetBoolPlayerPreference(const std::string& prefsName, bool isTrue) {
  hp::Prefs::setInt(menuKitKey(prefsName), isTrue ? 1 : 0);
}

std::int32_t AAAMenu::GetIntPlayerPreference(const std::string& prefsName) {
  return hp::Prefs::getInt(menuKitKey(prefsName), 0);
}

void AAAMenu::SetIntPlayerPreference(const std::string& prefsName, std::int32_t amount) {
  hp::Prefs::setInt(menuKitKey(prefsName), amount);
}

float AAAMenu::GetFloatPlayerPreference(const std::string& prefsName) {
  return hp::Prefs::getFloat(menuKitKey(prefsName), 0.0f);
}

void AAAMenu::SetFloatPlayerPreference(const std::string& prefsName, float value) {
  hp::Prefs::setFloat(menuKitKey(prefsName), value);
}

std::string AAAMenu::GetStringPlayerPreference(const std::string& prefsName) {
  const std::string key = menuKitKey(prefsName);
  hp::Debug::log("Lookinf for pref " + key);
  return hp::Prefs::getString(key, "");
}

void AAAMenu::SetStringPlayerPreference(const std::string& prefsName, const std::string& stringToSet) {
  hp::Prefs::setString(menuKitKey(prefsName), stringToSet);
}

// Tells a missing number from a stored 0, which the integer and float getters return alike.
bool AAAMenu::CheckKeyExistsInPlayerPreference(const std::string& prefsName) {
  return hp::Prefs::hasKey(menuKitKey(prefsName));
}

// Here `cost` is the amount added. The manager's copy is left alone; `refreshedManager` reloads it
// before the next purchase.
void AAAMenu::AddCurrency(std::int32_t cost) {
  const std::int32_t before = hp::storedCoinBalance();
  const std::int32_t total = clampedBalance(static_cast<std::int64_t>(before) + cost);
  hp::Debug::log("currency  new" + std::to_string(total));
  // One write: the typed store stores the total and keeps its cached copy equal to it.
  hp::ConfigurationDirector::Player::SetMoney(total);
  // Announces what was really stored. If the write did not take, both arguments are equal and no
  // event goes out; if the total was clamped, the event carries the smaller change, such as 7 when
  // 50 coins are added to 2147483640.
  announceMove(before, storedBalanceIs(total) ? total : before);
}

// Adds coins together with the caller's own writes, so a reward and the mark that it was given are
// kept or dropped as one. False means that nothing was granted and no copy of the balance was
// changed.
bool AAAMenu::GrantCoins(const std::string& what, std::int32_t coins, const std::function<void()>& writes) {
  const std::int32_t before = hp::storedCoinBalance();
  const std::int32_t total = clampedBalance(static_cast<std::int64_t>(before) + coins);
  hp::Debug::log("granting " + std::to_string(coins) + " coins for " + what + "; currency  new" +
                 std::to_string(total));
  const auto all = [&] {
    // `writes` may be empty here, for a grant of coins alone. The balance is written after it, so
    // the total computed above is what remains under the currency key.
    if (writes) writes();
    hp::Prefs::setInt(hp::prefkeys::currencyKey(), total);
  };
  if (!storeTogether("the grant for " + what, all, [&] { return storedBalanceIs(total); })) return false;
  hp::ConfigurationDirector::Player::SetMoney(total);
  if (AAAMenuManager* manager = AAAMenuManager::instance.get()) manager->currencyValue = total;
  announceMove(before, total);
  return true;
}

// Unlike the purchases, this does not compare the cost with the balance: 50 taken from 20 stores
// -30.
void AAAMenu::RemoveCurrency(std::int32_t cost) {
  AAAMenuManager* manager = refreshedManager("RemoveCurrency");
  if (!manager) return;
  const std::int32_t before = hp::storedCoinBalance();
  const std::int32_t balance = clampedBalance(static_cast<std::int64_t>(manager->currencyValue) - cost);
  hp::Prefs::setInt(hp::prefkeys::currencyKey(), balance);
  settleBalance(*manager, balance);
  announceMove(before, storedBalanceIs(balance) ? balance : before);
}

bool AAAMenu::BuyItem(const IBuyable& item) {
  // Without a manager `menu` stays null, and the two-argument form then refuses the purchase.
  const AAAMenuManager* manager = AAAMenuManager::instance.get();
  const AAAMenuScreen* menu = manager ? manager->currentSelectedMenu.get() : nullptr;
  if (manager && !menu)
    hp::Debug::warning("BuyItem: no menu screen set up; " + item.name + " is bought but not chosen");
  // A screen whose items are not chosen (tricks) makes no choice: the purchase must not
  // overwrite the choice of another menu.
  return BuyItem(item, menu && menu->isSelectable ? menu->thisMenu.name : std::string());
}

// Buys an item that can be owned once and, when `menuName` is not empty, also makes it that menu's
// choice. With 100 coins and a cost of 30 it stores the owned flag and a balance of 70, then
// announces -30.
bool AAAMenu::BuyItem(const IBuyable& item, const std::string& menuName) {
  AAAMenuManager* manager = refreshedManager("BuyItem");
  if (!manager) return false;
  logBalanceAndCost(*manager, item);
  // A balance equal to the cost is enough and leaves 0.
  if (manager->currencyValue < item.cost) return false;
  if (GetBoolPlayerPreference(item.name)) {
    hp::Debug::log(item.name + " is owned already; nothing bought");
    return false;
  }

  hp::Debug::log("buying " + menuKitKey(item.name) + " cost: " + std::to_string(item.cost));
  // Taken before `settleBalance` overwrites `currencyValue`; read afterwards, the announced change
  // would be 0.
  const std::int32_t before = manager->currencyValue;
  const std::int32_t balance = clampedBalance(static_cast<std::int64_t>(manager->currencyValue) - item.cost);

  const auto writes = [&] {
    SetBoolPlayerPreference(item.name, true);
    hp::Prefs::setInt(hp::prefkeys::currencyKey(), balance);
    if (!menuName.empty()) SetNameOfSelectedMenuItem(menuName, item.name);
  };
  // Checks the flag and the balance but not the menu choice, which relies on the transaction
  // keeping all of its writes or none.
  const auto allStored = [&] { return hp::Prefs::getInt(menuKitKey(item.name), 0) == 1 && storedBalanceIs(balance); };
  const bool stored = storeTogether("purchase of " + item.name, writes, allStored);
  if (!stored) {
    // Nothing has been settled at this point, so the manager goes back to the balance the store
    // holds.
    manager->LoadBalance();
    return false;
  }
  settleBalance(*manager, balance);
  announceMove(before, balance);
  return true;
}

// Buys one more step of an upgrade. The value is a float under `prefsName`, not an owned flag
// under `name`, so the same item can be bought repeatedly.
bool AAAMenu::BuyItemAttribute(const IBuyable& item) {
  AAAMenuManager* manager = refreshedManager("BuyItemAttribute");
  if (!manager) return false;
  logBalanceAndCost(*manager, item);
  if (manager->currencyValue < item.cost) return false;

  const float value = GetFloatPlayerPreference(item.prefsName);
  hp::Debug::log("attribute " + menuKitKey(item.prefsName) + " value " + std::to_string(value));
  // Only an `AAAMenuScreenAttribute` has a maximum; other items can be raised without limit. The
  // test uses the value before the raise: with a maximum of 5 and steps of 1, a value of 4 is sold
  // and becomes 5, and at 5 the sale is refused.
  if (const auto* attribute = dynamic_cast<const AAAMenuScreenAttribute*>(&item);
      attribute && value >= attribute->maximumValue) {
    hp::Debug::log(menuKitKey(item.prefsName) + " is at its maximum; nothing bought");
    return false;
  }
  const std::int32_t before = manager->currencyValue;
  const std::int32_t balance = clampedBalance(static_cast<std::int64_t>(manager->currencyValue) - item.cost);

  const float raised = value + item.upgradeAmount;
  const auto writes = [&] {
    SetFloatPlayerPreference(item.prefsName, raised);
    hp::Prefs::setInt(hp::prefkeys::currencyKey(), balance);
  };
  // The comparison is exact, so it depends on the store returning the float unchanged. `hasKey`
  // rules out a missing key passing for a raised value of 0.
  const auto allStored = [&] {
    return hp::Prefs::hasKey(menuKitKey(item.prefsName)) &&
           hp::Prefs::getFloat(menuKitKey(item.prefsName), 0.0f) == raised && storedBalanceIs(balance);
  };
  const bool stored = storeTogether("purchase of " + item.prefsName, writes, allStored);
  if (!stored) {
    manager->LoadBalance();
    return false;
  }
  settleBalance(*manager, balance);
  announceMove(before, balance);
  return true;
}

// Sells something the menu kit has no item for: the caller's `writes` record what was bought and
// share the transaction with the balance. It must be callable, since it is run without the empty
// check `GrantCoins` makes.
bool AAAMenu::BuyWithCoins(const std::string& what, std::int32_t cost, const std::function<void()>& writes) {
  AAAMenuManager* manager = refreshedManager("BuyWithCoins");
  if (!manager) return false;
  hp::Debug::log("currency " + std::to_string(manager->currencyValue) + " cost " + std::to_string(cost));
  // A negative cost would pass the price test and add coins, so it is refused first.
  if (cost < 0 || manager->currencyValue < cost) return false;
  hp::Debug::log("buying " + what + " cost: " + std::to_string(cost));
  const std::int32_t before = manager->currencyValue;
  const std::int32_t balance = clampedBalance(static_cast<std::int64_t>(manager->currencyValue) - cost);
  const auto all = [&] {
    writes();
    hp::Prefs::setInt(hp::prefkeys::currencyKey(), balance);
  };
  if (!storeTogether("purchase of " + what, all, [&] { return storedBalanceIs(balance); })) {
    manager->LoadBalance();
    return false;
  }
  settleBalance(*manager, balance);
  announceMove(before, balance);
  return true;
}

// Choices use `selectedItemKey`, not `menuKitKey`, so the general string getter and setter do not
// reach them by menu name.
void AAAMenu::SetNameOfSelectedMenuItem(const std::string& menuName, const std::string& menuItemName) {
  const std::string key = hp::prefkeys::selectedItemKey(menuName);
  hp::Prefs::setString(key, menuItemName);
  hp::Debug::log("selected " + key + " = " + menuItemName);
}

std::string AAAMenu::GetNameOfSelectedMenuScreenItem(const std::string& nameToCheck) {
  const std::string key = hp::prefkeys::selectedItemKey(nameToCheck);
  std::string chosen = hp::Prefs::getString(key, "");
  hp::Debug::log("selected item of " + key + ": " + chosen);
  return chosen;
}

// Returns the stored name unchecked; `XPGameManager::setLevel` replaces one that matches none of
// its places.
std::string AAAMenu::GetSelectedLevel() {
  const std::string key = hp::prefkeys::selectedItemKey(hp::prefkeys::kPlacesMenu);
  hp::Debug::log("Lookinf for pref " + key);
  return hp::Prefs::getString(key, "");
}

}  // namespace QuorvelStudio
