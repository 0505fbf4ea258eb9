#pragma once
// The menu kit's static operations on the preference store: typed reads and writes under the
// kit's "AAA_" header (no cache), the coin balance, purchases and the item chosen in each menu.
// Every writer of the balance keeps the typed store's cached Player.Money equal to it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/menukit/ibuyable.h"

namespace QuorvelStudio {

class AAAMenu : public hp::Component {
 public:
  /// True only when the stored integer is exactly 1.
  static bool GetBoolPlayerPreference(const std::string& prefsName);
  static void SetBoolPlayerPreference(const std::string& prefsName, bool isTrue);
  static std::int32_t GetIntPlayerPreference(const std::string& prefsName);
  static void SetIntPlayerPreference(const std::string& prefsName, std::int32_t amount);
  static float GetFloatPlayerPreference(const std::string& prefsName);
  static void SetFloatPlayerPreference(const std::string& prefsName, float value);
  static std::string GetStringPlayerPreference(const std::string& prefsName);
  static void SetStringPlayerPreference(const std::string& prefsName, const std::string& stringToSet);
  static bool CheckKeyExistsInPlayerPreference(const std::string& prefsName);

  /// Adds `cost` coins to the stored balance (a starting currency shown meanwhile is not part
  /// of it).
  static void AddCurrency(std::int32_t cost);
  /// Grants `coins` for `what` (a prize, a reward) together with the stores `writes` makes (the
  /// prize's own bookkeeping): all of it is kept or none. False when the store kept none.
  static bool GrantCoins(const std::string& what, std::int32_t coins, const std::function<void()>& writes);
  /// Takes `cost` coins from the menu manager's balance; no lower bound.
  static void RemoveCurrency(std::int32_t cost);
  /// Buys a menu item when the balance covers it and it is not owned yet: bought flag, reduced
  /// balance and the item as the choice of the current menu screen (when that screen is
  /// selectable) are stored together or not at all.
  static bool BuyItem(const IBuyable& item);
  /// The same, choosing the item in `menuName` (empty: the purchase chooses nothing).
  static bool BuyItem(const IBuyable& item, const std::string& menuName);
  /// Buys one step of an attribute when the balance covers it and a screen attribute is below
  /// its maximum; the raised value and the reduced balance are stored together or not at all.
  static bool BuyItemAttribute(const IBuyable& item);
  /// Spends `cost` coins on `what` (a shop upgrade, say) when the balance covers it: the stores
  /// `writes` makes and the reduced balance are kept together or not at all.
  static bool BuyWithCoins(const std::string& what, std::int32_t cost, const std::function<void()>& writes);

  /// Raised after every change of the stored balance made through the kit: coins granted
  /// (positive) or spent (negative). Run books and soaks count coins with it.
  static inline hp::Event<std::int64_t> balanceMoved;

  static void SetNameOfSelectedMenuItem(const std::string& menuName, const std::string& menuItemName);
  static std::string GetNameOfSelectedMenuScreenItem(const std::string& nameToCheck);
  static std::string GetSelectedLevel();
};

}  // namespace QuorvelStudio
