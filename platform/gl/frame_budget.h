#pragma once
// Keeps frames within their time by drawing the 3-D scene at a lower resolution when recent
// frames ran over, and going back up when there is room again. The UI is always drawn at the
// window's full resolution; only the scene below it is scaled (and blown up pixel for pixel, as
// a software rasteriser pays as much for a smooth upscale as it saved).
//
// Down: when several of the last frames overran, one step at a time, so a single hitch (a scene
// load, a first use) changes nothing. Up: after a quiet stretch at the lower step, the next one
// up is tried; a try that soon has to step down again makes the next try wait twice as long.
#include <array>
#include <cstddef>

namespace hp::platform {

class FrameBudget {
 public:
  /// The scales of the scene's resolution, from full down.
  static constexpr std::array<float, 3> kScales{1.0f, 0.75f, 0.5f};
  /// Frames looked back over; a step down needs this many of them over the budget.
  static constexpr int kWindow = 30;
  static constexpr int kOverrunsToStepDown = 4;
  /// A frame under this share of its budget counts as having room to spare.
  static constexpr double kRoomShare = 0.75;
  /// Frames of room before the first try up, and the longest wait after failed tries.
  static constexpr int kFirstTryWait = 300;
  static constexpr int kLongestTryWait = 3600;

  /// One finished frame: what its work took and the time it had, in milliseconds.
  void record(double workMilliseconds, double budgetMilliseconds);
  float scale() const { return kScales[std::size_t(step_)]; }
  int step() const { return step_; }
  /// Back to full resolution with a fresh history (a new window size, a pinned scale let go).
  void reset();

 private:
  void moveTo(int step);

  int step_ = 0;
  std::array<bool, kWindow> overran_{};
  int next_ = 0;
  int roomyFrames_ = 0;   // in a row, at the current step
  int framesAtStep_ = 0;  // since the last change of step
  int tryWait_ = kFirstTryWait;
  bool trying_ = false;  // the current step is a try up, not yet proven
};

}  // namespace hp::platform
