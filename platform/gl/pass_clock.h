#pragma once
// Where a frame's time goes, pass by pass, for --pass-times. A software rasteriser works behind
// the caller's back, so each mark waits for the GPU (glFinish) before reading the clock: the
// split is then true per pass, but the frame as a whole runs slower than without it, as the
// passes no longer overlap. Switched off, marks cost nothing.
#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace hp::platform {

/// Prepare: gathering, batching and culling on the CPU; Present: the buffer swap.
enum class RenderPass : std::size_t { Prepare, Shadow, Lit, Post, Ui, Present, Count };

/// Lower-case names as --stats prints them, in the order of RenderPass.
std::vector<std::string> passNames();

using PassTimes = std::array<double, std::size_t(RenderPass::Count)>;  // milliseconds

class PassClock {
 public:
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  /// Starts a frame: every pass at zero, the clock running.
  void begin();
  /// Charges the time since the previous mark to `pass`, once the GPU has caught up.
  void mark(RenderPass pass);
  const PassTimes& times() const { return times_; }

 private:
  bool enabled_ = false;
  PassTimes times_{};
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace hp::platform
