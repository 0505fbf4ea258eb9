/*
 * Supplies wall time from a replaceable source and converts it to and from ISO text. The Clock
 * functions ask the current world's source; the frame-driven one adds the world's elapsed real
 * time to a fixed start. Parsing moves one position through the text with small readers that
 * advance it on success, checks the ranges, then turns the date into seconds since 1970 and takes
 * off the zone offset.
 */
#include "engine/core/clock.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/core/world.h"

namespace hp {

WallTime SystemClock::utcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemClock::utcOffset(WallTime at) const {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff counts seconds east of UTC with daylight saving included, so a zone two hours ahead
  // gives 7200.
  return std::chrono::seconds(local.tm_gmtoff);
}

WallTime FrameClock::utcNow() const {
  const auto elapsed = std::chrono::duration<double>(time_.realtimeSinceStartup);
  // Rounded: a sum of frame times such as 150 × 1/60 lands a hair below the whole it stands for.
  return start_ + std::chrono::round<std::chrono::microseconds>(elapsed);
}

namespace {

/// Reads exactly `digits` decimal digits at `pos`, advancing it.
bool readNumber(std::string_view text, std::size_t& pos, int digits, int& out) {
  if (pos + std::size_t(digits) > text.size()) return false;
  const char* begin = text.data() + pos;
  const auto [end, ec] = std::from_chars(begin, begin + digits, out);
  // from_chars stops without an error at the first character that does not fit: "7:" read as two
  // digits yields 7 with end one short, and only the end comparison rejects it.
  if (ec != std::errc() || end != begin + digits) return false;
  pos += std::size_t(digits);
  return true;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(int y, int m, int d) {
  const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(unsigned(m)),
                                         std::chrono::day(unsigned(d))};
  return std::chrono::sys_days(date).time_since_epoch().count();
}

}  // namespace

std::optional<WallTime> parseIsoTime(std::string_view text) {
  std::size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!readNumber(text, pos, 4, year) || !expect(text, pos, '-') || !readNumber(text, pos, 2, month) ||
      !expect(text, pos, '-') || !readNumber(text, pos, 2, day)) {
    return std::nullopt;
  }
  if (pos >= text.size() || (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ')) return std::nullopt;
  ++pos;
  if (!readNumber(text, pos, 2, hour) || !expect(text, pos, ':') || !readNumber(text, pos, 2, minute) ||
      !expect(text, pos, ':') || !readNumber(text, pos, 2, second)) {
    return std::nullopt;
  }
  // ok() turns down days the calendar lacks, such as 29 February 2023, and has to pass before
  // daysFromCivil converts the date.
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                         std::chrono::day(unsigned(day))};
  // The clock's time points cover a few centuries around 1970; the game keeps nothing outside.
  if (!date.ok() || year < 1900 || year > 2200 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  std::chrono::nanoseconds fraction{0};
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    // Nanoseconds in the first fraction digit, a tenth of that for each one after: ".25" adds
    // 200000000 + 50000000. After nine digits the scale is 0, so further digits are consumed but
    // add nothing.
    long long scale = 100000000;
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      fraction += std::chrono::nanoseconds((text[pos] - '0') * scale);
      scale /= 10;
      ++pos;
    }
    if (pos == start) return std::nullopt;
  }
  // The written time counted as if it were UTC: 1970-01-02T01:00:00 gives 86400 + 3600 = 90000.
  // The branches with a zone start from this value.
  const std::int64_t wallSeconds =
      daysFromCivil(year, month, day) * 86400 + std::int64_t(hour) * 3600 + std::int64_t(minute) * 60 + second;
  std::int64_t utcSeconds = 0;
  if (pos == text.size()) {
    // No zone: a wall time of this machine's time zone, daylight saving found by the system.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // The zero left by the initialiser would claim standard time and put summer times off by the
    // daylight saving shift.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == std::time_t(-1)) return std::nullopt;
    utcSeconds = std::int64_t(t);
  } else if (text[pos] == 'Z' || text[pos] == 'z') {
    // Text after the zone fails the whole parse, here as in the numeric form below.
    if (++pos != text.size()) return std::nullopt;
    utcSeconds = wallSeconds;
  } else if (text[pos] == '+' || text[pos] == '-') {
    const int sign = text[pos] == '+' ? 1 : -1;
    ++pos;
    int offsetHours = 0, offsetMinutes = 0;
    if (!readNumber(text, pos, 2, offsetHours)) return std::nullopt;
    if (pos < text.size() && text[pos] == ':') ++pos;
    if (!readNumber(text, pos, 2, offsetMinutes) || pos != text.size()) return std::nullopt;
    if (offsetHours > 23 || offsetMinutes > 59) return std::nullopt;
    // Local time is UTC plus the offset, so the offset is subtracted: 12:00+02:00 becomes 10:00
    // UTC and 12:00-05:30 becomes 17:30 UTC.
    utcSeconds = wallSeconds - sign * (std::int64_t(offsetHours) * 3600 + std::int64_t(offsetMinutes) * 60);
  } else {
    return std::nullopt;
  }
  return WallTime(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::seconds(utcSeconds) + fraction));
}

std::string formatIsoUtc(WallTime time) {
  // floor rounds towards the past, which keeps the time of day non-negative before 1970: one
  // second before the epoch falls on day -1 at 23:59:59.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
  const auto days = std::chrono::floor<std::chrono::days>(seconds);
  const std::chrono::year_month_day date{days};
  const std::chrono::hh_mm_ss clock{seconds - days};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()), unsigned(date.month()),
                unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                int(clock.seconds().count()));
  return text;
}

namespace Clock {
WallTime utcNow() { return World::current().clock().utcNow(); }
WallTime localNow() {
  const ClockSource& c = World::current().clock();
  // Read once, so the offset is looked up for the same moment it is added to.
  const WallTime now = c.utcNow();
  return now + c.utcOffset(now);
}
void setSource(std::shared_ptr<ClockSource> source) { World::current().setClock(std::move(source)); }
}  // namespace Clock

}  // namespace hp
