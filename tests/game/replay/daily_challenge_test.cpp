/*
 * Checks the challenge derived from a calendar date: the pick must repeat for the same date,
 * change with the next, and follow UTC whatever the local offset. The result is then turned into a
 * list of preference entries that set place, rider, tutorial and trick unlocks for the ride. Most
 * cases pass a date straight in; the one about today's challenge sets a manual clock instead.
 */
#include "game/replay/daily_challenge.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/world.h"

namespace hp {
namespace {

using namespace std::chrono;

// The pinned description further down names City and Whirlwind from this pool, so editing the
// entries can change the expected text.
const ChallengePool kPlaces = {{"City", "Beach", "Snow"},
                               {{"Whirlwind", 400, 400}, {"Cyclone", 400, 400}, {"Tornado", 400, 400}}};

TEST(DailyChallenge, ADateGivesTheSameChallengeEverywhereAndTheNextDateAnother) {
  const DailyChallenge may1 = dailyChallengeFor(2024y / May / 1, kPlaces);
  EXPECT_EQ(may1, dailyChallengeFor(2024y / May / 1, kPlaces));
  // Pinned: the pick is the date's alone, so it must not move with a compiler, a machine or a run.
  EXPECT_EQ(may1.date, "2024-05-01");
  // A failure here means the derivation moved, and with it the challenge that every player gets
  // for a given date.
  EXPECT_EQ(may1.describe(), "City, Lee on Whirlwind: Flip, NO FOOTER, SUPERMAN, NO HANDER");
  EXPECT_EQ(may1.tricks.size(), 3u);
  for (int day = 0; day < 60; ++day) {
    // Counting in sys_days carries over month ends, so the sixty pairs run from May into the end
    // of June.
    const sys_days today = sys_days(2024y / May / 1) + days(day);
    EXPECT_NE(dailyChallengeFor(year_month_day(today), kPlaces),
              dailyChallengeFor(year_month_day(today + days(1)), kPlaces))
        << day;
  }
}

TEST(DailyChallenge, TheDateIsTheUtcOneOfTheWorldsClock) {
  World world(1);
  // One second before midnight UTC, with local time ten hours behind at 13:59:59.
  auto clock = std::make_shared<ManualClock>(sys_days(2024y / May / 1) + 23h + 59min + 59s, hours(-10));
  Clock::setSource(clock);
  EXPECT_EQ(todaysChallenge(kPlaces).date, "2024-05-01");
  clock->advance(1s);
  // UTC is now on 2 May while the local date is still 1 May, so a pick by local date would fail
  // here.
  EXPECT_EQ(todaysChallenge(kPlaces), dailyChallengeFor(2024y / May / 2, kPlaces));
}

TEST(DailyChallenge, ItRidesTheRosterRiderWithOnlyItsTricksAndNoTutorial) {
  const DailyChallenge challenge = dailyChallengeFor(2024y / May / 1, kPlaces);
  const std::vector<PrefsEntry> settings = challenge.settings();
  // Gives an empty optional for a missing key, so an absent entry cannot be mistaken for one
  // stored as 0.
  auto value = [&](const std::string& key) -> std::optional<PrefsValue> {
    for (const PrefsEntry& entry : settings) {
      if (entry.key == key) return entry.value;
    }
    return std::nullopt;
  };
  EXPECT_EQ(value("AAA_Places_SelectedMenuItem"), PrefsValue(challenge.place));
  EXPECT_EQ(value("AAA_Players_SelectedMenuItem"), PrefsValue(challenge.rider));
  EXPECT_EQ(value("AAA_Tutorial"), PrefsValue(std::int32_t(0)));
  EXPECT_TRUE(value("AAA_Players_" + challenge.rider + "_stamina"));
  int allowed = 0;
  for (const TrickRow& trick : trickTable()) {
    // A trick without an unlock key needs no permission and has no entry to look up.
    if (trick.unlockKey.empty()) continue;
    const auto unlock = value("AAA_" + std::string(trick.unlockKey));
    // Tricks that were not chosen must be listed as well, with an explicit 0, so the ride does not
    // depend on what the player has unlocked.
    ASSERT_TRUE(unlock) << trick.unlockKey;
    const bool chosen = std::find(challenge.tricks.begin(), challenge.tricks.end(), trick.id) != challenge.tricks.end();
    EXPECT_EQ(*unlock, PrefsValue(std::int32_t(chosen ? 1 : 0))) << trick.unlockKey;
    allowed += chosen;
  }
  // Chosen tricks without an unlock key were skipped above and would lower this count, so 3 also
  // shows that each chosen trick has one.
  EXPECT_EQ(allowed, 3);
}

TEST(DailyChallenge, OnlyRealDatesRead) {
  // 2024 is a leap year, so 29 February exists; the same day in 2023 is refused below.
  EXPECT_EQ(parseDate("2024-02-29"), year_month_day(2024y / February / 29));
  // Month 13 fails as a date, 2024-5-1 for its missing zeros, and 2024-05-01x because text is left
  // over after a valid date.
  for (const char* bad : {"2023-02-29", "2024-13-01", "2024-5-1", "2024-05-01x", "", "yesterday"}) {
    EXPECT_FALSE(parseDate(bad)) << bad;
  }
}

}  // namespace
}  // namespace hp
