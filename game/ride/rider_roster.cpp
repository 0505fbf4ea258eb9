/*
 * Builds the rider table once and hands it out by reference, so menus, lookups and ride records
 * share the same rows. Lookups scan the table, and the record functions copy the riding values
 * into separate XPStats objects.
 */
#include "game/ride/rider_roster.h"

namespace hp {

namespace {

// Rows are filled by position, so each value must stay in RiderProfile's field order; a field
// added in the middle of the struct means changing every row here.
std::vector<RiderProfile> buildRoster() {
  using H = RiderProfile::Headwear;
  const auto rgb = [](unsigned value) { return Color::fromRgb(value); };
  // name, balance, stamina, score multiplier, spin speed-up, slow-down,
  // skin, top, trousers, shoes, hair, height, build, headwear, its colour, shorts
  return {
      {"Anna", 2, 3, 1.1f, 4.2f, 1.6f, rgb(0xc98e6b), rgb(0xd8333a), rgb(0x2c3e66), rgb(0xf2f2f2), rgb(0x5a3620), 0.96f,
       0.92f, H::Ponytail, rgb(0x5a3620), false},
      {"Dawn", 2, 3, 1.1f, 4.5f, 1.5f, rgb(0xf0c9a8), rgb(0x7d3cc8), rgb(0x5d6470), rgb(0x222222), rgb(0xe8cc6a), 0.98f,
       0.9f, H::LongHair, rgb(0xe8cc6a), false},
      {"Dom", 1, 3, 1.0f, 4.0f, 1.5f, rgb(0x7a4a2e), rgb(0x2f7de1), rgb(0xb59a6a), rgb(0x1c1c1c), rgb(0x1a1a1a), 1.0f,
       1.0f, H::Helmet, rgb(0xf28c28), true},
      {"Jai", 3, 3, 1.3f, 4.8f, 1.8f, rgb(0xb07850), rgb(0x2e9e5b), rgb(0x202226), rgb(0xd03030), rgb(0x141414), 1.06f,
       0.98f, H::Cap, rgb(0x202226), false},
      {"Kyle", 2, 3, 1.2f, 4.0f, 1.4f, rgb(0xf2c4a0), rgb(0xf2a818), rgb(0x1f2d55), rgb(0xffffff), rgb(0x9a5b2b), 1.02f,
       1.12f, H::Helmet, rgb(0xc8202a), false},
      {"Lee", 3, 3, 1.25f, 5.0f, 1.7f, rgb(0xd9a77c), rgb(0xf4f4f4), rgb(0x18181c), rgb(0x19b2a4), rgb(0x2a1a10), 0.93f,
       1.0f, H::Beanie, rgb(0x19b2a4), true},
      {"Lucy", 1, 3, 1.15f, 4.4f, 1.6f, rgb(0xf5d0b8), rgb(0xf06aa8), rgb(0xeeeeee), rgb(0x6a3cc8), rgb(0xc4461e),
       0.95f, 0.9f, H::Buns, rgb(0xc4461e), false},
  };
}

}  // namespace

const std::vector<RiderProfile>& riderRoster() {
  // Built on the first call and constant afterwards, so pointers from findRider stay valid while
  // the program runs.
  static const std::vector<RiderProfile> roster = buildRoster();
  return roster;
}

const RiderProfile* findRider(std::string_view name) {
  for (const RiderProfile& rider : riderRoster()) {
    // The match is exact, including case: "Jai" finds a row, "jai" returns null.
    if (rider.name == name) return &rider;
  }
  return nullptr;
}

XPStats riderRecord(const RiderProfile& rider) {
  // The stored stamina, balance and scooter speeds overwrite their fields when a rider is chosen;
  // what stays is the rider's feel.
  XPStats record;
  // Fields not set here keep the XPStats defaults: Jai's record gets multiplier 1.3, speed-up 4.8
  // and slow-down 1.8, but the same rotation speeds of 400 as everyone's.
  record.name = rider.name;
  record.scoreMultiplier = rider.scoreMultiplier;
  record.speedUpOverSpin = rider.speedUpOverSpin;
  record.slowDownOverSpin = rider.slowDownOverSpin;
  return record;
}

std::vector<XPStats> riderRecords() {
  std::vector<XPStats> records;
  // Each call makes new records, so changing them leaves the roster untouched.
  for (const RiderProfile& rider : riderRoster()) records.push_back(riderRecord(rider));
  return records;
}

}  // namespace hp
