#pragma once
// The seven riders, one row each: the name (the "Players" menu's item, the stored choice and the
// name the models are matched by), the attributes the first launch stores, how the rider rides,
// and how the rider looks. The first launch, the player manager's records, the menus and the
// rider models all read this table, so adding a rider is one row.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/ride/records.h"

namespace hp {

struct RiderProfile {
  std::string name;

  // Stored at first launch as "AAA_Players_<name>_balance" and "_stamina"; upgrades raise them.
  float startBalance = 1;
  float startStamina = 3;

  // The feel, which no upgrade changes: what a trick earns and how the spins build and fade.
  float scoreMultiplier = 1;
  float speedUpOverSpin = 4;
  float slowDownOverSpin = 1.5f;

  // The look of the model: colours, build and headwear.
  Color skin;
  Color top;
  Color trousers;
  Color shoes;
  Color hair;
  /// Overall size (1 = 1.8 m) and shoulder width factor.
  float height = 1.0f;
  float build = 1.0f;
  enum class Headwear { Helmet, Cap, Beanie, Ponytail, LongHair, Buns, Short } headwear = Headwear::Helmet;
  Color headwearColor;
  /// Shorts show the shins' skin.
  bool shorts = false;
};

/// The riders in menu order.
const std::vector<RiderProfile>& riderRoster();
/// The rider of that name; null when there is none.
const RiderProfile* findRider(std::string_view name);

/// A rider's ride record before the stored attributes are applied.
XPStats riderRecord(const RiderProfile& rider);
/// The ride records of the whole roster, in menu order.
std::vector<XPStats> riderRecords();

}  // namespace hp
