#pragma once
// What everything in the menu costs, and what the prizes pay, in coins. A run earns one coin per
// 150 points and at most 50, so the first trick is a few good runs away and the last place a long
// season; a prize is worth a run or a few.
#include <cstdint>
#include <string_view>
#include <vector>

namespace hp::content::economy {

struct Price {
  std::string_view name;
  std::int32_t cost;
};

/// One upgrade row: the price of one step, what it adds, and the slider's range.
struct Upgrade {
  std::string_view attribute;
  std::int32_t cost;
  float step;
  float minimum;
  float maximum;
};

/// The riders in menu order; 0 is free from the start.
const std::vector<Price>& riders();
/// The unlockable tricks, cheapest first (the flip is always owned).
const std::vector<Price>& tricks();
const std::vector<Price>& scooters();
const std::vector<Price>& places();
/// "balance" and "stamina" of every rider.
const std::vector<Upgrade>& riderUpgrades();
/// "Agility" and "Speed" of every scooter.
const std::vector<Upgrade>& scooterUpgrades();

/// The home panel's free prize, one every fifteen minutes: these amounts in turn, then round
/// again.
const std::vector<std::int32_t>& freePrizes();
/// The loading screen's prize (on the way into a run, at most every fifteen minutes): one of
/// these, drawn.
const std::vector<std::int32_t>& loadingPrizes();

/// The price of `name` in `table`; -1 when it is not there.
std::int32_t priceOf(const std::vector<Price>& table, std::string_view name);

}  // namespace hp::content::economy
