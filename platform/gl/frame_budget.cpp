#include "platform/gl/frame_budget.h"

#include <algorithm>

namespace hp::platform {

void FrameBudget::reset() {
  step_ = 0;
  overran_.fill(false);
  next_ = roomyFrames_ = framesAtStep_ = 0;
  tryWait_ = kFirstTryWait;
  trying_ = false;
}

void FrameBudget::moveTo(int step) {
  step_ = step;
  overran_.fill(false);
  next_ = roomyFrames_ = framesAtStep_ = 0;
}

void FrameBudget::record(double workMs, double budgetMs) {
  if (budgetMs <= 0) return;  // unpaced: no budget to keep
  overran_[std::size_t(next_)] = workMs > budgetMs;
  next_ = (next_ + 1) % kWindow;
  ++framesAtStep_;
  roomyFrames_ = workMs < budgetMs * kRoomShare ? roomyFrames_ + 1 : 0;

  const int overruns = int(std::count(overran_.begin(), overran_.end(), true));
  if (overruns >= kOverrunsToStepDown && step_ + 1 < int(kScales.size())) {
    // A try up that could not hold makes the next one wait longer.
    if (trying_) tryWait_ = std::min(tryWait_ * 2, kLongestTryWait);
    trying_ = false;
    moveTo(step_ + 1);
    return;
  }
  if (trying_ && framesAtStep_ >= kFirstTryWait) {
    trying_ = false;  // it held: the next try may come as soon as the first
    tryWait_ = kFirstTryWait;
  }
  if (step_ > 0 && roomyFrames_ >= tryWait_) {
    trying_ = true;
    moveTo(step_ - 1);
  }
}

}  // namespace hp::platform
