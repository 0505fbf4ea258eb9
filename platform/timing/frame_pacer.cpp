#include "platform/timing/frame_pacer.h"

#include <chrono>
#include <thread>

namespace hp::platform {

PacingClock PacingClock::steady() {
  PacingClock clock;
  clock.now = [] {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  };
  clock.sleep = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
  return clock;
}

FramePacer::FramePacer(PacingClock clock) : clock_(std::move(clock)) {}

double FramePacer::waitForNextFrame(double targetFrameRate) {
  double now = clock_.now();
  if (lastStart_ < 0) {
    // The first frame starts at once and has the nominal length.
    lastStart_ = deadline_ = now;
    return targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
  }
  if (targetFrameRate > 0) {
    const double period = 1.0 / targetFrameRate;
    // Deadlines follow each other by exactly one period, so the mean interval stays exact even
    // when a single wake-up is late. A frame that ran over by more than a whole period starts
    // a fresh schedule instead of rushing frames to catch up.
    double next = deadline_ + period;
    if (now - next > period) next = now;
    const double sleepUntil = next - spinMargin;
    if (now < sleepUntil) {
      clock_.sleep(sleepUntil - now);
      now = clock_.now();
    }
    while (now < next) now = clock_.now();
    deadline_ = next;
  } else {
    deadline_ = now;
  }
  const double delta = now - lastStart_;
  lastStart_ = now;
  return delta;
}

}  // namespace hp::platform
