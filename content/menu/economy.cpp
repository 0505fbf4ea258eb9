#include "content/menu/economy.h"

namespace hp::content::economy {

const std::vector<Price>& riders() {
  static const std::vector<Price> table = {
      {"Dom", 0}, {"Lucy", 120}, {"Kyle", 180}, {"Anna", 240}, {"Dawn", 300}, {"Lee", 400}, {"Jai", 500},
  };
  return table;
}

const std::vector<Price>& tricks() {
  static const std::vector<Price> table = {
      {"Horizontal", 60},  {"Superman", 90},   {"No Footer", 120}, {"Tail Grab", 150},
      {"One Hander", 200}, {"Tail Spin", 250}, {"No Hander", 320},
  };
  return table;
}

const std::vector<Price>& scooters() {
  static const std::vector<Price> table = {{"Whirlwind", 0}, {"Cyclone", 250}, {"Tornado", 450}};
  return table;
}

const std::vector<Price>& places() {
  static const std::vector<Price> table = {{"City", 0}, {"Beach", 200}, {"Snow", 350}};
  return table;
}

const std::vector<Upgrade>& riderUpgrades() {
  // Balance is how many landings without a trick the ramp forgives before it drops; stamina
  // how quickly tricks raise it (3 raises it at every landing with a trick).
  static const std::vector<Upgrade> table = {
      {"balance", 60, 1, 1, 5},
      {"stamina", 80, 1, 1, 3},
  };
  return table;
}

const std::vector<Upgrade>& scooterUpgrades() {
  // Degrees a second of the flip (Agility) and of the spins (Speed). Above 700 the tail whip
  // would outlast the first, low jumps.
  static const std::vector<Upgrade> table = {
      {"Agility", 40, 50, 400, 700},
      {"Speed", 40, 50, 400, 700},
  };
  return table;
}

const std::vector<std::int32_t>& freePrizes() {
  // Growing through the cycle, so coming back keeps paying more until it starts again.
  static const std::vector<std::int32_t> table = {50, 75, 100, 125, 150};
  return table;
}

const std::vector<std::int32_t>& loadingPrizes() {
  static const std::vector<std::int32_t> table = {20, 30, 40, 50};
  return table;
}

std::int32_t priceOf(const std::vector<Price>& table, std::string_view name) {
  for (const Price& price : table) {
    if (price.name == name) return price.cost;
  }
  return -1;
}

}  // namespace hp::content::economy
