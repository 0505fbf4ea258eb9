#include "platform/timing/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace hp::platform {

namespace {
double nearestRank(const std::vector<double>& sorted, double percent) {
  const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * double(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
}  // namespace

FrameTimeSummary summarizeFrameTimes(std::vector<double> ms) {
  FrameTimeSummary s;
  if (ms.empty()) return s;
  std::sort(ms.begin(), ms.end());
  s.frames = ms.size();
  s.p50 = nearestRank(ms, 50);
  s.p95 = nearestRank(ms, 95);
  s.p99 = nearestRank(ms, 99);
  s.max = ms.back();
  s.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
  return s;
}

void FrameStats::record(double workMilliseconds, std::size_t triangles, std::size_t drawCalls) {
  workTimes_.push_back(workMilliseconds);
  triangles_ += triangles;
  drawCalls_ += drawCalls;
  maxTriangles_ = std::max(maxTriangles_, triangles);
  maxDrawCalls_ = std::max(maxDrawCalls_, drawCalls);
}

std::string FrameStats::report(long peakKb) const {
  const FrameTimeSummary s = summary();
  const double n = s.frames ? double(s.frames) : 1.0;
  char buffer[512];
  std::snprintf(buffer, sizeof buffer,
                "frames: %zu\n"
                "frame time ms: p50 %.2f p95 %.2f p99 %.2f max %.2f mean %.2f\n"
                "triangles per frame: mean %.0f max %zu\n"
                "draw calls per frame: mean %.1f max %zu\n"
                "peak memory: %.1f MB\n",
                s.frames, s.p50, s.p95, s.p99, s.max, s.mean, double(triangles_) / n, maxTriangles_,
                double(drawCalls_) / n, maxDrawCalls_, double(peakKb) / 1024.0);
  return buffer;
}

}  // namespace hp::platform
