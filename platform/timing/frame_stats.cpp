/*
 * Collects per-frame measurements and turns them into a text report. The record functions append
 * samples or add to running totals, and report() reads them without changing them, so it can be
 * called more than once. Percentiles come from sorted copies, which leaves the samples in the
 * order they were recorded.
 */
#include "platform/timing/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace hp::platform {

namespace {
double nearestRank(const std::vector<double>& sorted, double percent) {
  const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * double(sorted.size())));
  // Ranks count from 1: with 10 samples, 95 percent is 9.5, rounded up to rank 10, index 9. The
  // list must not be empty, which the caller checks first.
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
}  // namespace

// Taken by value because it is sorted here; report() still needs the first frame at the front of
// its own list.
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

void FrameStats::recordSceneSize(int width, int height) {
  // Sizes without an area are not counted, so they take no share in the report's percentages.
  if (width > 0 && height > 0) ++sceneSizes_[{width, height}];
}

void FrameStats::recordPasses(std::span<const double> milliseconds) {
  // The list grows to the largest pass count seen and does not shrink. A frame with fewer passes
  // adds nothing to the later ones, so passes may have different numbers of samples.
  passTimes_.resize(std::max(passTimes_.size(), milliseconds.size()));
  for (std::size_t i = 0; i < milliseconds.size(); ++i) passTimes_[i].push_back(milliseconds[i]);
}

std::string FrameStats::report(long peakKb) const {
  const FrameTimeSummary s = summary();
  // Dividing by 1 when there are no frames keeps the means at 0 instead of dividing by zero.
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
  std::string text = buffer;
  if (workTimes_.size() > 1) {
    // The first frame uploads and compiles what the rest reuse; it is judged on its own.
    std::snprintf(buffer, sizeof buffer, "first frame ms: %.2f, slowest after it: %.2f\n", workTimes_.front(),
                  *std::max_element(workTimes_.begin() + 1, workTimes_.end()));
    text += buffer;
  }
  if (!sceneSizes_.empty()) {
    // The map is ordered by size, so its entries are copied with the count in front to sort the
    // most used resolution first. A size seen in 3 of 4 counted frames prints 75.0%.
    std::vector<std::pair<std::size_t, std::pair<int, int>>> bySize;
    std::size_t total = 0;
    for (const auto& [size, count] : sceneSizes_) {
      bySize.push_back({count, size});
      total += count;
    }
    std::sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    text += "scene resolution:";
    for (const auto& [count, size] : bySize) {
      std::snprintf(buffer, sizeof buffer, " %dx%d %.1f%%", size.first, size.second,
                    100.0 * double(count) / double(total));
      text += buffer;
    }
    text += "\n";
  }
  if (!passTimes_.empty()) {
    text += "pass ms (mean/p99):";
    for (std::size_t i = 0; i < passTimes_.size(); ++i) {
      const FrameTimeSummary pass = summarizeFrameTimes(passTimes_[i]);
      // A pass without a name is shown by its index, such as "pass2" for the third.
      const std::string name = i < passNames_.size() ? passNames_[i] : "pass" + std::to_string(i);
      std::snprintf(buffer, sizeof buffer, " %s %.2f/%.2f", name.c_str(), pass.mean, pass.p99);
      text += buffer;
    }
    text += "\n";
  }
  return text;
}

}  // namespace hp::platform
