/*
 * Keeps two tables of the same seven riders, one for how their models look and one for how they
 * ride. The looks are built once and shared by reference, while the records are made afresh on
 * each call, so a caller may change its own copy. Only names and order tie the tables together, so
 * a rider added to one belongs in the other at the same place.
 */
#include "content/riders/rider_roster.h"

namespace hp::content {

namespace {

Color rgb(unsigned value) { return Color::fromRgb(value); }

std::vector<RiderLook> buildLooks() {
  using H = RiderLook::Headwear;
  // Values fill the fields by position, the two floats being height and then build: Jai's 1.06f
  // and 0.98f give a rider of about 1.91 m with slightly narrow shoulders.
  return {
      {"Anna", rgb(0xc98e6b), rgb(0xd8333a), rgb(0x2c3e66), rgb(0xf2f2f2), rgb(0x5a3620), 0.96f, 0.92f, H::Ponytail,
       rgb(0x5a3620), false},
      {"Dawn", rgb(0xf0c9a8), rgb(0x7d3cc8), rgb(0x5d6470), rgb(0x222222), rgb(0xe8cc6a), 0.98f, 0.9f, H::LongHair,
       rgb(0xe8cc6a), false},
      {"Dom", rgb(0x7a4a2e), rgb(0x2f7de1), rgb(0xb59a6a), rgb(0x1c1c1c), rgb(0x1a1a1a), 1.0f, 1.0f, H::Helmet,
       rgb(0xf28c28), true},
      {"Jai", rgb(0xb07850), rgb(0x2e9e5b), rgb(0x202226), rgb(0xd03030), rgb(0x141414), 1.06f, 0.98f, H::Cap,
       rgb(0x202226), false},
      {"Kyle", rgb(0xf2c4a0), rgb(0xf2a818), rgb(0x1f2d55), rgb(0xffffff), rgb(0x9a5b2b), 1.02f, 1.12f, H::Helmet,
       rgb(0xc8202a), false},
      {"Lee", rgb(0xd9a77c), rgb(0xf4f4f4), rgb(0x18181c), rgb(0x19b2a4), rgb(0x2a1a10), 0.93f, 1.0f, H::Beanie,
       rgb(0x19b2a4), true},
      {"Lucy", rgb(0xf5d0b8), rgb(0xf06aa8), rgb(0xeeeeee), rgb(0x6a3cc8), rgb(0xc4461e), 0.95f, 0.9f, H::Buns,
       rgb(0xc4461e), false},
  };
}

}  // namespace

const std::vector<RiderLook>& riderLooks() {
  static const std::vector<RiderLook> looks = buildLooks();
  return looks;
}

std::vector<XPStats> riderRecords() {
  // The stored stamina, balance and scooter speeds overwrite their fields when a rider is chosen;
  // what stays is each rider's feel: how the spins build and fade and how much a trick earns.
  struct Feel {
    const char* name;
    float multiplier;
    float speedUp;
    float slowDown;
  };
  const Feel feels[] = {
      {"Anna", 1.1f, 4.2f, 1.6f}, {"Dawn", 1.1f, 4.5f, 1.5f}, {"Dom", 1.0f, 4.0f, 1.5f},   {"Jai", 1.3f, 4.8f, 1.8f},
      {"Kyle", 1.2f, 4.0f, 1.4f}, {"Lee", 1.25f, 5.0f, 1.7f}, {"Lucy", 1.15f, 4.4f, 1.6f},
  };
  std::vector<XPStats> records;
  for (const Feel& feel : feels) {
    // A fresh record for each rider, so the fields not set below keep their XPStats defaults.
    XPStats record;
    record.name = feel.name;
    record.scoreMultiplier = feel.multiplier;
    record.speedUpOverSpin = feel.speedUp;
    record.slowDownOverSpin = feel.slowDown;
    records.push_back(record);
  }
  return records;
}

}  // namespace hp::content
