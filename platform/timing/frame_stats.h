#pragma once
// What --stats prints at exit: frame-time percentiles, what the renderer drew per frame and the
// peak memory of the process.
#include <cstddef>
#include <string>
#include <vector>

namespace hp::platform {

struct FrameTimeSummary {
  std::size_t frames = 0;
  double p50 = 0, p95 = 0, p99 = 0, max = 0, mean = 0;  // milliseconds
};

/// Nearest-rank percentiles of frame times in milliseconds; all zero for no frames.
FrameTimeSummary summarizeFrameTimes(std::vector<double> milliseconds);

class FrameStats {
 public:
  /// One frame: its work time in milliseconds (without the pacing wait) and what it drew.
  void record(double workMilliseconds, std::size_t triangles, std::size_t drawCalls);

  std::size_t frames() const { return workTimes_.size(); }
  FrameTimeSummary summary() const { return summarizeFrameTimes(workTimes_); }
  /// The report lines, e.g. "frame time ms: p50 3.10 p95 ...".
  std::string report(long peakMemoryKilobytes) const;

 private:
  std::vector<double> workTimes_;
  std::size_t triangles_ = 0, drawCalls_ = 0, maxTriangles_ = 0, maxDrawCalls_ = 0;
};

}  // namespace hp::platform
