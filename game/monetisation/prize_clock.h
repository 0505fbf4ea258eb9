#pragma once
// When the next free prize is due, for the prize panels and the loading-screen prize, which
// share one stamp ("PLAYER_LAST_OFFERED_PRIZE") and one wait (XPTimeNagging::
// minPrizeTimeInSeconds).
//
// A stored moment ahead of now means the clock was set back; counting from it would read as a
// wait long over (the elapsed time is negative) or, for a clock set back far, as one that never
// ends. Either way it is stamped afresh with a warning, and the whole wait starts again now.
#include <optional>

namespace hp::prizeclock {

/// Whole seconds since the last prize; empty when none is stored.
std::optional<int> secondsSinceLastPrize();
/// Seconds left until the next prize; -1 when none was ever stamped (a prize is due).
int secondsUntilPrize();
/// More than the wait has passed since the last prize, or none is stored.
bool prizeDue();

}  // namespace hp::prizeclock
