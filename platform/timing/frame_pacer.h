#pragma once
// Holds each frame to 1/targetFrameRate of wall time, whatever the display refreshes at: the
// game's per-frame rules (points per held frame) depend on the frame rate being exact. The wait
// sleeps most of the way, because sleeping is coarse, then spins for the last stretch.
#include <functional>

namespace hp::platform {

/// Seconds on a monotonic clock, and a coarse sleep; replaceable so the pacing can be tested.
struct PacingClock {
  std::function<double()> now;
  std::function<void(double seconds)> sleep;

  static PacingClock steady();
};

class FramePacer {
 public:
  explicit FramePacer(PacingClock clock = PacingClock::steady());

  /// Blocks until the next frame is due at `targetFrameRate` (read anew each call, so a rate
  /// change takes effect on the next frame). A rate of 0 or below runs unpaced. Returns the
  /// seconds since the previous frame began, the frame's delta time.
  double waitForNextFrame(double targetFrameRate);

  /// Sleeping stops this long before the deadline; the rest is spun.
  double spinMargin = 0.002;

 private:
  PacingClock clock_;
  double deadline_ = -1;  // when the current frame was due
  double lastStart_ = -1;
};

}  // namespace hp::platform
