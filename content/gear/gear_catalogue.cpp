/*
 * Holds the table of gear and turns its rows into the two forms the game uses: describeShopItem
 * fills a shop item with starting values, limits and steps, and gearBoosts makes the run's boosts
 * from the starting values alone.
 */
#include "content/gear/gear_catalogue.h"

#include "game/frontend/xp_item.h"
#include "game/ride/gear_boosts.h"

namespace hp::content {

// Rows are filled by position, in the order of GearItem's fields, so a new field shifts all that
// follow it. ROCKET WAX starts with 2 uses and can reach 5; its cooldown goes from 8 down to 3 in
// steps of 1. The info texts repeat the starting bonus by hand, so change both together.
const std::vector<GearItem>& gearCatalogue() {
  // A run earns at most 50 coins, so every upgrade is one or two good runs.
  static const std::vector<GearItem> table = {
      {"RocketWax", "ROCKET WAX", "A hot deck: +30% on every trick for a few seconds.", 0, 60, 2, 5, 8, 3, 1, 3, 7, 1,
       30, 80, 10, 0xff7a3d},
      {"CrowdHorn", "CROWD HORN", "The crowd goes wild: a longer, milder lift.", 1, 45, 3, 6, 6, 2, 1, 5, 10, 1, 15, 45,
       5, 0x3dd6ff},
      {"GoldGrip", "GOLD GRIP", "Once a run, the big one: +50% while it lasts.", 2, 90, 1, 3, 12, 6, 2, 8, 12, 1, 50,
       100, 10, 0xffc83d},
  };
  return table;
}

void describeShopItem(const GearItem& gear, XPItem& item) {
  item.name = gear.name;
  item.displayName = gear.displayName;
  item.infoText = gear.info;
  item.cost = gear.cost;
  item.startingAmount = gear.uses;
  item.maxAmount = gear.maxUses;
  item.amountLeftBuyAdd = 1;
  item.startCooldown = item.cooldown = gear.cooldown;
  // The "max" is where upgrades end, which for a cooldown is the shortest time; the step stays
  // positive although the value falls.
  item.maxCooldown = gear.shortestCooldown;
  item.cooldownBuyAdd = gear.cooldownStep;
  item.startDuration = item.duration = gear.duration;
  item.maxDuration = gear.longestDuration;
  item.durationBuyAdd = gear.durationStep;
  // The item's damage fields carry the bonus in percent.
  item.damage = gear.bonus;
  item.maxDamage = gear.biggestBonus;
  item.damageBuyAdd = gear.bonusStep;
  item.unlocked = true;
  item.unlockedAtStart = true;
  item.resetAmountEveryGame = true;
}

std::vector<GearBoost> gearBoosts() {
  std::vector<GearBoost> boosts;
  for (const GearItem& gear : gearCatalogue()) {
    GearBoost boost;
    boost.itemName = gear.name;
    boost.displayName = gear.displayName;
    // The action follows the row's slot, not its position in the table.
    boost.action = boostAction(gear.slot);
    boost.uses = gear.uses;
    boost.duration = gear.duration;
    boost.cooldown = gear.cooldown;
    boost.bonusPercent = gear.bonus;
    boosts.push_back(boost);
  }
  return boosts;
}

}  // namespace hp::content
