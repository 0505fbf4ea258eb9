#pragma once
// The coin balance as the game reads it: one integer under "AAA_currency".
//
// A save edited by hand, or written by an older build, may hold the balance as a float or a text.
// A whole number of another type (1000.0, "1000") reads as that number, with a warning, and is
// stored back as an integer. Anything else ("lots", 1.5, a float beyond the integer range) is
// never written over unseen: it moves to "AAA_currency.unreadable" with an error line and the
// balance counts from nothing, so the coins of the next run still reach the player.
#include <cstdint>

namespace hp {

/// Brings a stored balance of another type into shape as above; cheap when it is an integer.
void normaliseCoinBalance();

/// The stored balance after normalising, 0 when there is none.
std::int32_t storedCoinBalance();

/// Whether a balance is stored (after normalising, so an unreadable one counts as none).
bool hasStoredCoinBalance();

}  // namespace hp
