#pragma once
// One item of the gear shop: its stats (uses per run, cooldown, duration, bonus and the limits
// upgrades stop at) and their stored copies under "item_" + name + suffix. Created, an item
// reads every stored value it has and stores the missing ones; each upgrade changes the item
// and stores the change. An item without a name keeps its scene values and stores nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace hp {

/// The four upgrades the shop sells, by the identifiers its buttons pass.
enum class ItemUpgrade { Ammo, Cooldown, Duration, Damage };

/// "ammo", "cooldown", "duration", "damage"; false for anything else.
bool parseItemUpgrade(std::string_view kind, ItemUpgrade& out);
std::string_view toString(ItemUpgrade upgrade);

class XPItem : public Component {
 public:
  std::string name;
  /// What the shop calls it; the name when empty.
  std::string displayName;
  std::int32_t startingAmount = 3;
  std::int32_t maxAmount = 6;
  std::int32_t amountLeft = 0;
  std::int32_t amountLeftBuyAdd = 1;
  std::int32_t cost = 500;
  std::string infoText;
  float startCooldown = 5;
  float cooldown = 5;
  float maxCooldown = 1;
  float cooldownBuyAdd = 1;
  float startDuration = 5;
  float duration = 5;
  float maxDuration = 1;
  float durationBuyAdd = 1;
  float damage = 20;
  float maxDamage = 70;
  float damageBuyAdd = 10;
  std::int32_t pointsForUsing = 100;
  bool unlocked = false;
  bool unlockedAtStart = false;
  bool resetAmountEveryGame = true;

  /// The shop buys capacity with (true, true, 0): the capacity grows by `amountLeftBuyAdd`.
  /// Otherwise `add` gives back one use and its opposite takes `amountToRemove` uses, never
  /// below none. Stores the amount left and the capacity.
  void SetAmountLeft(bool add, bool buying, std::int32_t amountToRemove);
  /// One cooldown upgrade: `cooldownBuyAdd` seconds off, never below `maxCooldown`.
  void SetCooldownLeft();
  /// One duration upgrade: `durationBuyAdd` seconds more, never above `maxDuration`.
  void SetDurationLeft();
  /// One bonus upgrade: `damageBuyAdd` more, never above `maxDamage`.
  void SetDamageLeft();

  /// The upgrade is still offered: the item is not yet at its limit for it.
  bool canUpgrade(ItemUpgrade upgrade) const;
  /// Applies one upgrade through the operations above.
  void applyUpgrade(ItemUpgrade upgrade);

  /// Reads the stored values again (after a purchase the store refused, say).
  void readStored();
  /// The stored key of one of this item's values.
  std::string key(std::string_view suffix) const;

  void awake() override;

 private:
  void readOrStore();
};

}  // namespace hp
