/*
 * Keeps named moments in the preferences and turns them into elapsed seconds, countdown text and
 * remaining waits. Stamping and reading share one stored format, and a reading that makes no sense
 * is replaced by a fresh stamp, so a damaged value costs one new wait and does not block a feature
 * for good. The component stamps the launch, pause and quit moments, while the rating prompt uses
 * a plain counter instead of a time.
 */
#include "game/monetisation/xp_time_nagging.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/services/services.h"
#include "game/monetisation/binary_date.h"

namespace hp {

namespace {

// A moment this far ahead of now is no clock drift but a clock once set years ahead.
constexpr std::int64_t kFutureToleranceTicks = 24LL * 3600 * binarydate::kTicksPerSecond;

std::chrono::seconds localOffsetNow() {
  const ClockSource& clock = World::current().clock();
  return clock.utcOffset(clock.utcNow());
}

}  // namespace

void XPTimeNagging::SetNewTimeReset(const std::string& prefToCheck) {
  Prefs::setString(prefToCheck, binarydate::formatLocal(Clock::utcNow()));
}

int XPTimeNagging::GetTimeSinceLastAction(const std::string& prefToCheck) {
  const WallTime now = Clock::utcNow();
  // Refreshed before the key is looked up, so currentDate is current even when the answer is -1.
  currentDate = Clock::localNow();
  if (!Prefs::hasKey(prefToCheck)) return -1;
  const std::string stored = Prefs::getString(prefToCheck, "");
  const std::optional<std::int64_t> then = binarydate::decodeUtcTicks(stored, localOffsetNow());
  const std::int64_t nowTicks = binarydate::ticksOf(now);
  if (!then) {
    Debug::warning("Time keeping: \"" + stored + "\" under " + prefToCheck +
                   " is not a moment this game stored; its wait starts again now");
    SetNewTimeReset(prefToCheck);
    return 0;
  }
  // Up to and including 24 hours ahead the moment is kept and the result is negative: a stamp one
  // hour ahead reads as -3600.
  if (*then - nowTicks > kFutureToleranceTicks) {
    Debug::warning("Time keeping: the moment under " + prefToCheck + " lies " +
                   std::to_string((*then - nowTicks) / (3600 * binarydate::kTicksPerSecond)) +
                   " hours ahead of now; its wait starts again now");
    SetNewTimeReset(prefToCheck);
    return 0;
  }
  const std::int64_t seconds = binarydate::roundedSeconds(nowTicks - *then);
  // Over 68 years ago (a save from a clock at 1970): as long ago as an int can say.
  constexpr std::int64_t most = std::numeric_limits<int>::max();
  // The lower bound is -most, so the result stays within plus or minus 2147483647 and the cast to
  // int cannot overflow.
  return int(std::clamp<std::int64_t>(seconds, -most, most));
}

std::string XPTimeNagging::TimeInHoursMinsSeconds(int seconds) {
  // A negative value would otherwise put minus signs into the fields, since / and % keep the sign.
  if (seconds < 0) seconds = 0;
  const int hours = seconds / 3600;
  const int minutes = seconds / 60 % 60;
  char text[32];
  // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, so 01:02:05. The hours are not
  // cut at 24, and even the largest int needs only six hour digits, which the buffer holds.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds % 60);
  return text;
}

int XPTimeNagging::GetTimeTillNextRewardVid() {
  const int elapsed = GetTimeSinceLastAction(PLAYER_LAST_WATCHED_REWARD_VIDEO);
  if (elapsed == -1) return 0;
  // With a wait of 5 minutes, 120 seconds elapsed leave 300 - 120 = 180, and 400 elapsed give
  // -100.
  return minRewardVideoTimeInMinutes * 60 - elapsed;
}

void XPTimeNagging::CallRating() {
  // A missing counter is the first occasion and is stored as 1. With timesBeforeRating at 1, the
  // second call finds 1, asks and stores 0; the third stores 1 and the fourth asks again.
  if (!Prefs::hasKey(PLAYER_CALL_RATING)) {
    Prefs::setInt(PLAYER_CALL_RATING, 1);
    return;
  }
  const std::int32_t calls = Prefs::getInt(PLAYER_CALL_RATING, 0);
  if (calls < timesBeforeRating) {
    Prefs::setInt(PLAYER_CALL_RATING, calls + 1);
    return;
  }
  Prefs::setInt(PLAYER_CALL_RATING, 0);
  Debug::log("Asking for a rating");
  Services::requestStoreRating();
}

void XPTimeNagging::resetForTesting() {
  minRewardVideoTimeInMinutes = 5;
  minPrizeTimeInSeconds = 900;
  timesBeforeRating = 1;
  timesHadPrizeBeforeAskReview = 3;
  currentDate = {};
}

void XPTimeNagging::start() {
  Debug::log("Set up Time Nagging this should only appear once");
  // This key is written only when absent, so it marks the first launch, and later launches leave
  // the prize wait alone.
  if (!Prefs::hasKey(PLAYER_FIRST_LOADED_APP)) {
    // The first free prize waits its whole interval from the first launch.
    SetNewTimeReset(PLAYER_FIRST_LOADED_APP);
    SetNewTimeReset(PLAYER_LAST_OFFERED_PRIZE);
    SetNewTimeReset(PLAYER_LAST_OPENED_APP);
  }
  SetNewTimeReset(PLAYER_LAST_OPENED_APP);
}

// The argument is ignored: going to the background and coming back both stamp the moment.
void XPTimeNagging::onApplicationPause(bool) { SetNewTimeReset(PLAYER_LAST_OPENED_APP); }

void XPTimeNagging::onApplicationQuit() { SetNewTimeReset(PLAYER_LAST_OPENED_APP); }

}  // namespace hp
