#pragma once
// The gear the shop sells and the run uses: each item is a boost of trick points with its own
// slot (its card and its boost action), uses per run, duration, cooldown and bonus, and the limits its upgrades reach.
// The shop's items and the run's boosts are made from this one table, so they cannot disagree on what is stored or what
// it starts at.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hp {
class XPItem;
struct GearBoost;
}  // namespace hp

namespace hp::content {

struct GearItem {
  /// The item's name in the store ("item_" + name + ...).
  std::string name;
  std::string displayName;
  std::string info;
  /// The boost's slot: its card's place and its action (Boost1 ...).
  std::size_t slot = 0;
  /// Coins per upgrade of any kind.
  std::int32_t cost = 0;
  std::int32_t uses = 0, maxUses = 0;
  float cooldown = 0, shortestCooldown = 0, cooldownStep = 0;
  float duration = 0, longestDuration = 0, durationStep = 0;
  float bonus = 0, biggestBonus = 0, bonusStep = 0;
  unsigned colour = 0xffffff;
};

const std::vector<GearItem>& gearCatalogue();

/// The shop's item for `gear` (set on a fresh XPItem before it wakes).
void describeShopItem(const GearItem& gear, XPItem& item);
/// The run's boosts, one per item, with the catalogue's numbers where nothing is stored.
std::vector<GearBoost> gearBoosts();

}  // namespace hp::content
