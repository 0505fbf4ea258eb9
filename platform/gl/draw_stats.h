#pragma once
#include <cstddef>

namespace hp::platform {
/// What one frame cost the GPU, for --stats.
struct DrawStats {
  std::size_t triangles = 0;
  std::size_t drawCalls = 0;
};
}  // namespace hp::platform
