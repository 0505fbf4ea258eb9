#pragma once
// The seven riders: each one's record for the ride and the look of its model. The names are the
// menu items of the "Players" menu and the names the player manager matches models by.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/ride/records.h"

namespace hp::content {

/// What makes one rider's model their own: colours, build and headwear.
struct RiderLook {
  std::string name;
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
const std::vector<RiderLook>& riderLooks();
/// The ride records of the riders, in the same order.
std::vector<XPStats> riderRecords();

}  // namespace hp::content
