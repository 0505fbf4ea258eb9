#pragma once
// Wall-clock time, replaceable so tests and replays can set the date.
#include <chrono>
#include <memory>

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

namespace Clock {
WallTime utcNow();
/// Local wall time expressed on the same time line (UTC plus the local offset).
WallTime localNow();
void setSource(std::shared_ptr<ClockSource> source);
}  // namespace Clock

}  // namespace hp
