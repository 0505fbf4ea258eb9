#pragma once
// The daily challenge: every UTC date picks a place, a rider, a scooter and a set of tricks from
// the date alone, so every player on the same version rides the same one that day. The rider and
// scooter ride with the attributes they start with and only the challenge's tricks, whatever the
// player owns, and without the tutorial.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/prefs/prefs.h"
#include "game/ride/trick.h"

namespace hp {

/// A scooter a challenge can pick, with the attributes a new one starts with.
struct ScooterStart {
  std::string name;
  float agility = 400;
  float speed = 400;
  bool operator==(const ScooterStart&) const = default;
};

/// What the game has to pick from, in its fixed order (the riders are the roster's).
struct ChallengePool {
  std::vector<std::string> places;
  std::vector<ScooterStart> scooters;
};

struct DailyChallenge {
  std::string date;  // "YYYY-MM-DD", UTC
  std::string place;
  std::string rider;
  ScooterStart scooter;
  /// The tricks that need unlocking which the challenge allows, in trick-table order (the flip
  /// needs none and is always there).
  std::vector<Trick> tricks;

  bool operator==(const DailyChallenge&) const = default;
  /// "City, Nia on Whirlwind: Flip, Superman, Tail Whip"
  std::string describe() const;
  /// The leaderboard its runs go on: "daily-2024-05-01".
  std::string board() const { return "daily-" + date; }
  /// The stored settings a challenge run rides with instead of the player's own.
  std::vector<PrefsEntry> settings() const;
};

/// "YYYY-MM-DD" of a UTC time.
std::string utcDate(WallTime time);
/// The date of "YYYY-MM-DD", or nothing when it is not one.
std::optional<std::chrono::year_month_day> parseDate(std::string_view text);

/// The challenge of a date.
DailyChallenge dailyChallengeFor(std::chrono::year_month_day date, const ChallengePool& pool);
/// Today's, by the world's clock.
DailyChallenge todaysChallenge(const ChallengePool& pool);

}  // namespace hp
