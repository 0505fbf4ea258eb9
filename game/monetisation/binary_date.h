#pragma once
// The stored form of a moment: a local date and time as a signed 64-bit binary date, kept as
// decimal text. The number holds the instant in UTC as 100-nanosecond ticks since
// 0001-01-01 00:00 in its low 62 bits; the top bit marks a local time, so the number is
// negative. Bit 62 alone marks a UTC time; neither bit, a wall time of unknown zone.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace hp::binarydate {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
/// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
/// Ticks at the end of 9999-12-31, the last moment the form holds.
inline constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

/// UTC ticks of a moment.
std::int64_t ticksOf(WallTime utc);
/// The stored number of a local time at the UTC moment `utc`.
std::int64_t encodeLocal(WallTime utc);
std::string formatLocal(WallTime utc);
/// The UTC ticks of a stored number, or empty when the text is not one (not a decimal 64-bit
/// integer, or ticks outside 0001 to 9999). A wall time of unknown zone is read as local
/// (`localOffset` from UTC).
std::optional<std::int64_t> decodeUtcTicks(std::string_view text, std::chrono::seconds localOffset);
/// Whole seconds of a span of ticks, rounded to the nearest (halves to the even neighbour).
std::int64_t roundedSeconds(std::int64_t ticks);

}  // namespace hp::binarydate
