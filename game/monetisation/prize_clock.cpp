/*
 * Works out the wait for the next free prize from one stored stamp. Each query builds on the one
 * before it, so calling any of the three can rewrite a stamp that lies in the future.
 */
#include "game/monetisation/prize_clock.h"

#include "engine/core/debug.h"
#include "engine/prefs/prefs.h"
#include "game/monetisation/xp_time_nagging.h"

namespace hp::prizeclock {

std::optional<int> secondsSinceLastPrize() {
  const char* key = XPTimeNagging::PLAYER_LAST_OFFERED_PRIZE;
  if (!Prefs::hasKey(key)) return std::nullopt;
  const int elapsed = XPTimeNagging::GetTimeSinceLastAction(key);
  if (elapsed >= 0) return elapsed;
  Debug::warning("Prize: the last prize lies " + std::to_string(-elapsed) +
                 " seconds ahead of the clock (was it set back?); the wait starts again now");
  XPTimeNagging::SetNewTimeReset(key);
  return 0;
}

int secondsUntilPrize() {
  const std::optional<int> elapsed = secondsSinceLastPrize();
  if (!elapsed) return -1;
  return XPTimeNagging::minPrizeTimeInSeconds - *elapsed;
}

// A wait of exactly 0 is not yet due, while the -1 for a missing stamp is.
bool prizeDue() { return secondsUntilPrize() < 0; }

}  // namespace hp::prizeclock
