/*
 * Drives the timers of XPTimeNagging against a clock that is moved by hand: a moment is stamped
 * into Prefs as text, the clock advances, and the elapsed seconds are worked out from that text.
 * Cases that use the component run a frame before looking for its stamps, while the static calls
 * answer at once. Exact equality relies on time standing still between the moves. The later cases
 * cover what is built on those seconds: the video wait, the countdown text and the rating prompt.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/monetisation/binary_date.h"
#include "game/monetisation/xp_time_nagging.h"
#include "tests/game/monetisation/monetisation_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

using namespace std::chrono_literals;

class TimeKeepingTest : public MonetisationTest {};

TEST_F(TimeKeepingTest, AMomentIsStoredAsTheLocalBinaryDateOfItsUtcInstant) {
  // 2024-01-01 00:00 UTC is 638396640000000000 ticks; the local mark makes the number negative.
  clock->set(*parseIsoTime("2024-01-01T00:00:00Z"));
  XPTimeNagging::SetNewTimeReset("PLAYER_LAST_OPENED_APP");
  // The top bit carries the local mark, so the signed value is 638396640000000000 - 2^63 =
  // -8584975396854775808.
  EXPECT_EQ(Prefs::getString("PLAYER_LAST_OPENED_APP"), "-8584975396854775808");
  // The same instant kept as UTC, or as a wall time of a zone one hour ahead, reads the same.
  const auto utcKind = std::to_string(638396640000000000LL | (1LL << 62));
  // Bit 62 marks a UTC value and has to be stripped before the ticks are used.
  EXPECT_EQ(binarydate::decodeUtcTicks(utcKind, 0s), 638396640000000000LL);
  // With neither mark the number is a wall time, so the given offset comes off: 3600 s is
  // 36000000000 ticks of 100 ns.
  EXPECT_EQ(binarydate::decodeUtcTicks(std::to_string(638396640000000000LL + 36000000000LL), 3600s),
            638396640000000000LL);
  // The whole text must be one integer that fits 64 bits: a trailing x spoils a valid stamp, and
  // twenty nines exceed 9223372036854775807.
  for (const char* unreadable : {"", "soon", "12:00", "1e9", "-8584975396854775808x", "99999999999999999999"}) {
    EXPECT_FALSE(binarydate::decodeUtcTicks(unreadable, 0s).has_value()) << unreadable;
  }
}

TEST_F(TimeKeepingTest, TheFirstFrameStampsTheFirstLaunchOnceAndEveryOpening) {
  make("Time").addComponent<XPTimeNagging>();
  frame();
  EXPECT_TRUE(Prefs::hasKey(XPTimeNagging::PLAYER_FIRST_LOADED_APP));
  EXPECT_EQ(XPTimeNagging::GetTimeSinceLastAction(XPTimeNagging::PLAYER_LAST_OFFERED_PRIZE), 0);
  const std::string firstLaunch = Prefs::getString(XPTimeNagging::PLAYER_FIRST_LOADED_APP);

  later(3600s);
  // A second component stands in for a later launch: it must leave the first-launch and prize
  // stamps alone and renew only the opening stamp.
  make("Time again").addComponent<XPTimeNagging>();
  frame();
  EXPECT_EQ(Prefs::getString(XPTimeNagging::PLAYER_FIRST_LOADED_APP), firstLaunch);
  EXPECT_EQ(XPTimeNagging::GetTimeSinceLastAction(XPTimeNagging::PLAYER_LAST_OFFERED_PRIZE), 3600)
      << "only the first launch stamps the prize wait";
  EXPECT_EQ(XPTimeNagging::GetTimeSinceLastAction(XPTimeNagging::PLAYER_LAST_OPENED_APP), 0);

  later(60s);
  // Pausing stamps the opening moment again, so the 60 s just passed read as 0.
  world->setApplicationPaused(true);
  EXPECT_EQ(XPTimeNagging::GetTimeSinceLastAction(XPTimeNagging::PLAYER_LAST_OPENED_APP), 0);
}

TEST_F(TimeKeepingTest, ElapsedSecondsRoundToTheNearestWithHalvesToEven) {
  // A key with no stamp gives -1, which a caller must tell apart from a real elapsed time.
  EXPECT_EQ(XPTimeNagging::GetTimeSinceLastAction("never"), -1);
  struct Case {
    std::chrono::milliseconds after;
    int seconds;
  };
  // Ties go to the even second: 1.5 and 2.5 both give 2, while 2.501 gives 3. A stamp ten minutes
  // ahead is returned as -600 and not replaced.
  for (const Case& c : {Case{0ms, 0}, Case{400ms, 0}, Case{500ms, 0}, Case{1500ms, 2}, Case{2500ms, 2}, Case{2501ms, 3},
                        Case{-1500ms, -2}, Case{-600s, -600}}) {
    clock->set(*parseIsoTime("2024-01-01T12:00:00Z"));
    XPTimeNagging::SetNewTimeReset("stamp");
    clock->advance(c.after);
    EXPECT_EQ(XPTimeNagging::GetTimeSinceLastAction("stamp"), c.seconds) << c.after.count() << " ms";
  }
}

TEST_F(TimeKeepingTest, ADaylightSavingChangeLeavesWaitsExact) {
  // Clocks go forward an hour at 01:00 UTC: local time jumps from 01:59 to 03:00.
  const WallTime change = *parseIsoTime("2024-03-31T01:00:00Z");
  // Starts at 00:50 UTC with a one-hour offset that becomes two hours at the change.
  auto switching = std::make_shared<SwitchingClock>(change - 10min, change, 3600s, 7200s);
  world->setClock(switching);
  XPTimeNagging::SetNewTimeReset(XPTimeNagging::PLAYER_LAST_WATCHED_REWARD_VIDEO);
  switching->advance(20min);
  // Local time runs from 01:50 to 03:10, which would read as 4800 s; the UTC instants are 1200 s
  // apart.
  EXPECT_EQ(XPTimeNagging::GetTimeSinceLastAction(XPTimeNagging::PLAYER_LAST_WATCHED_REWARD_VIDEO), 1200);
  // The remaining wait is not cut off at zero: 300 - 1200 = -900.
  EXPECT_EQ(XPTimeNagging::GetTimeTillNextRewardVid(), 300 - 1200);
}

TEST_F(TimeKeepingTest, AnUnreadableOrFarFutureMomentIsReportedAndStampedAfresh) {
  LogCapture log;
  Prefs::setString("PLAYER_LAST_OFFERED_PRIZE", "next tuesday");
  // A damaged stamp answers 0 and is replaced by the present moment, so the wait starts over
  // instead of staying stuck.
  EXPECT_EQ(XPTimeNagging::GetTimeSinceLastAction("PLAYER_LAST_OFFERED_PRIZE"), 0);
  Prefs::setInt("PLAYER_LAST_WATCHED_REWARD_VIDEO", 5);  // a number where text belongs
  EXPECT_EQ(XPTimeNagging::GetTimeSinceLastAction("PLAYER_LAST_WATCHED_REWARD_VIDEO"), 0);
  EXPECT_EQ(log.count(LogLevel::Warning, "is not a moment this game stored"), 2);

  Prefs::setString("PLAYER_FIRST_LOADED_APP", binarydate::formatLocal(*parseIsoTime("2099-01-01T00:00:00Z")));
  EXPECT_EQ(XPTimeNagging::GetTimeSinceLastAction("PLAYER_FIRST_LOADED_APP"), 0);
  EXPECT_EQ(log.count(LogLevel::Warning, "hours ahead of now"), 1);

  later(30s);
  // All three stamps were rewritten before the clock moved, hence the same 30 s for each.
  for (const char* key : {"PLAYER_LAST_OFFERED_PRIZE", "PLAYER_LAST_WATCHED_REWARD_VIDEO", "PLAYER_FIRST_LOADED_APP"}) {
    EXPECT_EQ(XPTimeNagging::GetTimeSinceLastAction(key), 30) << key << " was stamped afresh";
  }
}

TEST_F(TimeKeepingTest, TheTimedVideoWaitsFiveMinutesAfterAPayout) {
  // No payout yet means no wait. Plain subtraction with the -1 of a missing stamp would give 301,
  // so that case needs its own answer.
  EXPECT_EQ(XPTimeNagging::GetTimeTillNextRewardVid(), 0);
  XPTimeNagging::SetNewTimeReset(XPTimeNagging::PLAYER_LAST_WATCHED_REWARD_VIDEO);
  EXPECT_EQ(XPTimeNagging::GetTimeTillNextRewardVid(), 300);
  later(301s);
  EXPECT_EQ(XPTimeNagging::GetTimeTillNextRewardVid(), -1);
}

TEST_F(TimeKeepingTest, CountdownsShowHoursMinutesAndSecondsWithoutNegativePartsOrLostDays) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Hours run past 24 instead of turning into days: 90061 = 25 * 3600 + 61, shown as 25:01:01.
  // Negative waits, which GetTimeTillNextRewardVid can return, show as zero.
  for (const Case& c :
       {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{300, "00:05:00"}, Case{3661, "01:01:01"},
        Case{86400, "24:00:00"}, Case{90061, "25:01:01"}, Case{-1, "00:00:00"}, Case{-303, "00:00:00"}}) {
    EXPECT_EQ(XPTimeNagging::TimeInHoursMinsSeconds(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(TimeKeepingTest, TheRatingPromptAsksOnTheSecondAndFourthCalls) {
  std::vector<int> askedOn;
  for (int call = 1; call <= 5; ++call) {
    const std::size_t before = dialogs().size();
    XPTimeNagging::CallRating();
    if (dialogs().size() > before) askedOn.push_back(call);
    // Emptied after each call, so a dialog left over from one call cannot count for the next.
    dialogs().clear();
  }
  EXPECT_EQ(askedOn, (std::vector<int>{2, 4}));
  // The stored count starts over when the prompt appears: 1, ask, 1, ask, 1.
  EXPECT_EQ(Prefs::getInt("PLAYER_CALL_RATING", -1), 1);
}

}  // namespace
}  // namespace hp::test
