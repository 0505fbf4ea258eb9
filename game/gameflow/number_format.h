#pragma once
// Numbers as the game shows them to the player, in the user's number format: the group and
// decimal separators come from the user's locale, "," and "." when it cannot be read.
#include <cstdint>
#include <optional>
#include <string>

namespace hp::NumberFormat {

/// Digits in groups of three with no forced digit ("#,#"): 0 gives "", 1234 gives "1,234".
std::string grouped(std::int64_t value);
/// As many digits as the value needs and no fixed decimals: 20 gives "20", 12.5 gives "12.5".
std::string general(float value);

char groupSeparator();
char decimalSeparator();

/// Replaces the separators read from the locale (tests, a settings screen); nullopt restores
/// the locale's.
void overrideSeparators(std::optional<char> group, std::optional<char> decimal);

}  // namespace hp::NumberFormat
