/*
 * Charges the time between two marks to the pass named by the later one, so begin() must come
 * before a frame's first mark.
 */
#include "platform/gl/pass_clock.h"

#include <epoxy/gl.h>

namespace hp::platform {

std::vector<std::string> passNames() { return {"prepare", "shadow", "lit", "post", "ui", "present"}; }

void PassClock::begin() {
  times_.fill(0);
  if (!enabled_) return;
  glFinish();
  last_ = std::chrono::steady_clock::now();
}

void PassClock::mark(RenderPass pass) {
  if (!enabled_) return;
  glFinish();
  const auto now = std::chrono::steady_clock::now();
  // Added rather than assigned, so a pass marked several times in a frame gets the sum.
  times_[std::size_t(pass)] += std::chrono::duration<double, std::milli>(now - last_).count();
  last_ = now;
}

}  // namespace hp::platform
