/*
 * Builds a table of keys and defaults, then writes the ones the store lacks, each through the
 * setter for its type. Fixed selections and scooter values come first, followed by two entries for
 * each rider in the roster.
 */
#include "game/frontend/xp_first_load.h"

#include <type_traits>

#include "engine/core/debug.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/rider_roster.h"

namespace hp {

std::vector<XPFirstLoad::Seed> XPFirstLoad::buildSeeds() {
  using namespace prefkeys;
  std::vector<XPFirstLoad::Seed> seeds = {
      {selectedItemKey(kPlacesMenu), std::string(kFirstPlace)},
      {selectedItemKey(kPlayersMenu), std::string(kFirstRider)},
      {selectedItemKey(kScootersMenu), std::string(kFirstScooter)},
      {attributeKey(kScootersMenu, kFirstScooter, kScooterAgility), 400.0f},
      {attributeKey(kScootersMenu, kFirstScooter, kScooterSpeed), 400.0f},
  };
  for (const RiderProfile& rider : riderRoster()) {
    seeds.push_back({attributeKey(kPlayersMenu, rider.name, kRiderBalance), rider.startBalance});
    seeds.push_back({attributeKey(kPlayersMenu, rider.name, kRiderStamina), rider.startStamina});
  }
  return seeds;
}

const std::vector<XPFirstLoad::Seed>& XPFirstLoad::seeds() {
  // Built on the first call and kept for the life of the process, so later roster changes would
  // not show up in it.
  static const std::vector<Seed> table = buildSeeds();
  return table;
}

void XPFirstLoad::start() {
  for (const Seed& seed : seeds()) {
    if (Prefs::hasKey(seed.key)) continue;
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          // The type held by the variant picks the setter: 400.0f goes to setFloat. A type other
          // than int32 or float lands in the string branch.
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
  // Applied on every start, even when no key was missing.
  SetQuality();
}

void XPFirstLoad::SetQuality() { QuorvelStudio::AAASettings::SetQuality(); }

}  // namespace hp
