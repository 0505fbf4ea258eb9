/*
 * Fills the preference store with the starting selections and attributes, then applies the
 * graphics quality. The seed table is built once and walked at every start(), which writes only
 * the keys that are still absent, so a player's later choices survive.
 */
#include "game/persistence/xp_first_load.h"

#include <string_view>
#include <type_traits>

#include "engine/core/debug.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/preference_keys.h"

namespace hp {

namespace {

struct RiderStart {
  std::string_view rider;
  float balance;
  float stamina;
};

// Each row becomes two float keys: Dom's gives "AAA_Players_Dom_balance" = 1 and
// "AAA_Players_Dom_stamina" = 3.
constexpr RiderStart kRiders[] = {
    {"Dom", 1, 3}, {"Lucy", 1, 3}, {"Kyle", 2, 3}, {"Anna", 2, 3}, {"Dawn", 2, 3}, {"Lee", 3, 3}, {"Jai", 3, 3},
};

}  // namespace

std::vector<XPFirstLoad::Seed> XPFirstLoad::buildSeeds() {
  using namespace prefkeys;
  std::vector<XPFirstLoad::Seed> seeds = {
      {selectedItemKey(kPlacesMenu), std::string(kFirstPlace)},
      {selectedItemKey(kPlayersMenu), std::string(kFirstRider)},
      {selectedItemKey(kScootersMenu), std::string(kFirstScooter)},
      {attributeKey(kScootersMenu, kFirstScooter, kScooterAgility), 400.0f},
      {attributeKey(kScootersMenu, kFirstScooter, kScooterSpeed), 400.0f},
  };
  for (const RiderStart& start : kRiders) {
    seeds.push_back({attributeKey(kPlayersMenu, start.rider, kRiderBalance), start.balance});
    seeds.push_back({attributeKey(kPlayersMenu, start.rider, kRiderStamina), start.stamina});
  }
  return seeds;
}

const std::vector<XPFirstLoad::Seed>& XPFirstLoad::seeds() {
  static const std::vector<Seed> table = buildSeeds();
  return table;
}

void XPFirstLoad::start() {
  for (const Seed& seed : seeds()) {
    // Checked key by key, so a seed added later also reaches a store that already holds the
    // others.
    if (Prefs::hasKey(seed.key)) continue;
    // The setter must match the seed's type, because reading a key through another type yields the
    // fallback.
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::int32_t>) {
            Prefs::setInt(seed.key, value);
          } else if constexpr (std::is_same_v<T, float>) {
            Prefs::setFloat(seed.key, value);
          } else {
            Prefs::setString(seed.key, value);
          }
        },
        seed.value);
  }
  // Runs at every start, even when no key was missing.
  SetQuality();
}

void XPFirstLoad::SetQuality() { QuorvelStudio::AAASettings::SetQuality(); }

}  // namespace hp
