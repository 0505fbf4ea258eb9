#pragma once
// Wall-clock time, replaceable so tests and replays can set the date.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace hp {

using WallTime = std::chrono::system_clock::time_point;

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual WallTime utcNow() const = 0;
  /// Offset of local time from UTC at `at`.
  virtual std::chrono::seconds utcOffset(WallTime at) const = 0;
};

/// The system clock and time zone.
class SystemClock : public ClockSource {
 public:
  WallTime utcNow() const override;
  std::chrono::seconds utcOffset(WallTime at) const override;
};

/// A clock that stands still until moved; for tests.
class ManualClock : public ClockSource {
 public:
  explicit ManualClock(WallTime start = WallTime{}, std::chrono::seconds offset = {}) : now_(start), offset_(offset) {}
  WallTime utcNow() const override { return now_; }
  std::chrono::seconds utcOffset(WallTime) const override { return offset_; }
  void set(WallTime t) { now_ = t; }
  void advance(std::chrono::system_clock::duration d) { now_ += d; }

 private:
  WallTime now_;
  std::chrono::seconds offset_;
};

/// A clock that starts at a given moment and moves on with the world's frames (its real time
/// since start-up, one frame time per frame in the fixed-step runners), so a run sees the same
/// dates on every machine however fast it goes. The local offset is the system time zone's.
class FrameClock : public ClockSource {
 public:
  FrameClock(WallTime start, const TimeState& time) : start_(start), time_(time) {}
  WallTime utcNow() const override;
  std::chrono::seconds utcOffset(WallTime at) const override { return system_.utcOffset(at); }

 private:
  WallTime start_;
  const TimeState& time_;
  SystemClock system_;
};

/// Parses "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T; fractions of a second are
/// allowed) followed by "Z", "+HH:MM", "-HH:MM" or "+HHMM"; without a zone the time is read
/// in the system time zone. Empty when the text is not such a time, or not one of the years
/// 1900 to 2200.
std::optional<WallTime> parseIsoTime(std::string_view text);
/// "YYYY-MM-DDTHH:MM:SSZ" of a UTC time, to the second.
std::string formatIsoUtc(WallTime time);

namespace Clock {
WallTime utcNow();
/// Local wall time expressed on the same time line (UTC plus the local offset).
WallTime localNow();
void setSource(std::shared_ptr<ClockSource> source);
}  // namespace Clock

}  // namespace hp
