#pragma once
// What --stats prints at exit: frame-time percentiles, what the renderer drew per frame, the
// resolution the 3-D scene was drawn at, the time per render pass when it was measured and the
// peak memory of the process.
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <utility>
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
  /// The pixels the frame's 3-D scene was drawn at.
  void recordSceneSize(int width, int height);
  /// Names of the render passes whose times `recordPasses` will be given, in that order.
  void setPassNames(std::vector<std::string> names) { passNames_ = std::move(names); }
  const std::vector<std::string>& passNames() const { return passNames_; }
  /// One frame's milliseconds per pass, in the order of the names.
  void recordPasses(std::span<const double> milliseconds);

  std::size_t frames() const { return workTimes_.size(); }
  FrameTimeSummary summary() const { return summarizeFrameTimes(workTimes_); }
  /// The report lines, e.g. "frame time ms: p50 3.10 p95 ...".
  std::string report(long peakMemoryKilobytes) const;

 private:
  std::vector<double> workTimes_;
  std::size_t triangles_ = 0, drawCalls_ = 0, maxTriangles_ = 0, maxDrawCalls_ = 0;
  std::map<std::pair<int, int>, std::size_t> sceneSizes_;
  std::vector<std::string> passNames_;
  std::vector<std::vector<double>> passTimes_;  // per pass, per frame
};

}  // namespace hp::platform
