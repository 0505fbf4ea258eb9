/*
 * Turns a calendar date into a repeatable set of ride choices, and those into the stored settings
 * a challenge run uses. The day number seeds a small generator; place, rider, scooter and up to
 * three tricks are drawn from it in that order, so the same date, pool, roster and trick table
 * give the same result on any machine. Reordering the draws, or changing the order or size of a
 * list, changes what a date yields.
 */
#include "game/replay/daily_challenge.h"

#include <algorithm>
#include <cstdio>

#include "game/persistence/aaa_settings.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/rider_roster.h"

namespace hp {

namespace {

using namespace std::chrono;

/// splitmix64: a fixed mix, the same on every machine and compiler (unlike std::hash or the
/// standard distributions).
std::uint64_t mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

class DatePicker {
 public:
  explicit DatePicker(std::int64_t day) : state_(mix(std::uint64_t(day) ^ 0x68616c6670697065ull)) {}
  std::size_t pick(std::size_t count) {
    // The state advances even for a count of zero. The result is a remainder, so it stays below
    // count: a state of 17 with a count of 5 picks 2.
    state_ = mix(state_);
    return count == 0 ? 0 : std::size_t(state_ % count);
  }

 private:
  std::uint64_t state_;
};

std::string format(year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
  return text;
}

}  // namespace

std::string utcDate(WallTime time) { return format(year_month_day(floor<days>(time))); }

std::optional<year_month_day> parseDate(std::string_view text) {
  int y = 0;
  unsigned m = 0, d = 0;
  char tail = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // sscanf needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  // The trailing %c catches a leftover character: "2024-05-1x" passes the length and dash checks
  // but converts four fields, not three. Whether the day exists is left to ok(), which turns away
  // 2024-02-30.
  if (std::sscanf(copy.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  const year_month_day date{year(y), month(m), day(d)};
  if (!date.ok()) return std::nullopt;
  return date;
}

DailyChallenge dailyChallengeFor(year_month_day date, const ChallengePool& pool) {
  DatePicker picker(sys_days(date).time_since_epoch().count());
  DailyChallenge challenge;
  challenge.date = format(date);
  if (!pool.places.empty()) challenge.place = pool.places[picker.pick(pool.places.size())];
  const auto& riders = riderRoster();
  if (!riders.empty()) challenge.rider = riders[picker.pick(riders.size())].name;
  if (!pool.scooters.empty()) challenge.scooter = pool.scooters[picker.pick(pool.scooters.size())];
  // Three of the tricks that need unlocking, drawn without repeats.
  std::vector<Trick> unlockable;
  for (const TrickRow& trick : trickTable()) {
    if (!trick.unlockKey.empty() && trick.chosenByInput()) unlockable.push_back(trick.id);
  }
  // Erasing each drawn trick shrinks the range of the next draw, say 5, then 4, then 3 candidates,
  // so a repeat cannot come up; with fewer than three candidates all of them are taken.
  for (int i = 0; i < 3 && !unlockable.empty(); ++i) {
    const std::size_t at = picker.pick(unlockable.size());
    challenge.tricks.push_back(unlockable[at]);
    unlockable.erase(unlockable.begin() + std::ptrdiff_t(at));
  }
  // Listed as the trick table lists them.
  std::vector<Trick> ordered;
  for (const TrickRow& trick : trickTable()) {
    if (std::find(challenge.tricks.begin(), challenge.tricks.end(), trick.id) != challenge.tricks.end()) {
      ordered.push_back(trick.id);
    }
  }
  challenge.tricks = std::move(ordered);
  return challenge;
}

DailyChallenge todaysChallenge(const ChallengePool& pool) {
  return dailyChallengeFor(year_month_day(floor<days>(Clock::utcNow())), pool);
}

std::string DailyChallenge::describe() const {
  std::string text = place + ", " + rider + " on " + scooter.name + ": Flip";
  for (Trick trick : tricks) text += ", " + trickDisplayName(trick);
  return text;
}

std::vector<PrefsEntry> DailyChallenge::settings() const {
  using namespace prefkeys;
  std::vector<PrefsEntry> out = {
      {selectedItemKey(kPlacesMenu), place},
      {selectedItemKey(kPlayersMenu), rider},
      {selectedItemKey(kScootersMenu), scooter.name},
      {menuKitKey(QuorvelStudio::AAASettings::TUTORIAL_STRING), std::int32_t(0)},
  };
  if (const RiderProfile* profile = findRider(rider)) {
    out.push_back({attributeKey(kPlayersMenu, rider, kRiderBalance), profile->startBalance});
    out.push_back({attributeKey(kPlayersMenu, rider, kRiderStamina), profile->startStamina});
  }
  out.push_back({attributeKey(kScootersMenu, scooter.name, kScooterAgility), scooter.agility});
  out.push_back({attributeKey(kScootersMenu, scooter.name, kScooterSpeed), scooter.speed});
  // Every trick with an unlock key gets an explicit 1 or 0, so one the player has unlocked still
  // reads as locked here unless the challenge allows it.
  for (const TrickRow& trick : trickTable()) {
    if (trick.unlockKey.empty()) continue;
    const bool allowed = std::find(tricks.begin(), tricks.end(), trick.id) != tricks.end();
    out.push_back({menuKitKey(trick.unlockKey), std::int32_t(allowed ? 1 : 0)});
  }
  return out;
}

}  // namespace hp
