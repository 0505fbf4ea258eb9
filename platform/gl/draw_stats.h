#pragma once
#include <cstddef>

#include "platform/gl/pass_clock.h"

namespace hp::platform {
/// What one frame cost the GPU, for --stats.
struct DrawStats {
  std::size_t triangles = 0;
  std::size_t drawCalls = 0;
  /// Pixels the 3-D scene was drawn at (below the window's when the frame budget lowered it).
  int sceneWidth = 0, sceneHeight = 0;
  /// Filled in only while the renderer's pass clock runs (--pass-times).
  PassTimes passes{};
};
}  // namespace hp::platform
