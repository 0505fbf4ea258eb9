/*
 * Converts between wall time and a decimal number that holds a tick count in its low 62 bits and
 * the kind of time in its top two. Encoding sets the local flag; decoding also accepts the UTC
 * flag or neither, and answers malformed text with nullopt.
 */
#include "game/monetisation/binary_date.h"

#include <charconv>

namespace hp::binarydate {

namespace {
constexpr std::uint64_t kLocalKind = std::uint64_t(1) << 63;
constexpr std::uint64_t kUtcKind = std::uint64_t(1) << 62;
constexpr std::uint64_t kTicksMask = kUtcKind - 1;
}  // namespace

std::int64_t ticksOf(WallTime utc) {
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
      utc.time_since_epoch());
  return kUnixEpochTicks + sinceEpoch.count();
}

std::int64_t encodeLocal(WallTime utc) {
  // The flag is the sign bit, so the number comes out negative.
  const auto bits = std::uint64_t(ticksOf(utc)) | kLocalKind;
  return static_cast<std::int64_t>(bits);
}

std::string formatLocal(WallTime utc) { return std::to_string(encodeLocal(utc)); }

std::optional<std::int64_t> decodeUtcTicks(std::string_view text, std::chrono::seconds localOffset) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  std::int64_t number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(number);
  auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  // Flagged ticks are taken as UTC already; unflagged ones are local clock time, so an offset of
  // 7200 seconds moves them back two hours.
  if ((bits & kLocalKind) == 0 && (bits & kUtcKind) == 0) ticks -= localOffset.count() * kTicksPerSecond;
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return ticks;
}

std::int64_t roundedSeconds(std::int64_t ticks) {
  std::int64_t whole = ticks / kTicksPerSecond;
  std::int64_t rest = ticks % kTicksPerSecond;
  if (rest < 0) {
    rest += kTicksPerSecond;
    whole -= 1;
  }
  // Halves go to the even second: 2.5 gives 2, 3.5 gives 4, and -0.5, split above into -1 and a
  // half, gives 0.
  if (2 * rest > kTicksPerSecond || (2 * rest == kTicksPerSecond && whole % 2 != 0)) whole += 1;
  return whole;
}

}  // namespace hp::binarydate
