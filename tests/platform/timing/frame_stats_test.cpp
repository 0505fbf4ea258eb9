#include "platform/timing/frame_stats.h"

#include <gtest/gtest.h>

namespace hp::platform {
namespace {

TEST(FrameStats, NearestRankPercentiles) {
  std::vector<double> times;
  for (int i = 100; i >= 1; --i) times.push_back(i);  // unsorted on purpose
  const FrameTimeSummary s = summarizeFrameTimes(times);
  EXPECT_EQ(s.frames, 100u);
  EXPECT_DOUBLE_EQ(s.p50, 50);
  EXPECT_DOUBLE_EQ(s.p95, 95);
  EXPECT_DOUBLE_EQ(s.p99, 99);
  EXPECT_DOUBLE_EQ(s.max, 100);
  EXPECT_DOUBLE_EQ(s.mean, 50.5);
}

TEST(FrameStats, SingleFrameAndNoFrames) {
  const FrameTimeSummary one = summarizeFrameTimes({7.0});
  EXPECT_DOUBLE_EQ(one.p50, 7.0);
  EXPECT_DOUBLE_EQ(one.p99, 7.0);
  const FrameTimeSummary none = summarizeFrameTimes({});
  EXPECT_EQ(none.frames, 0u);
  EXPECT_DOUBLE_EQ(none.max, 0.0);
}

TEST(FrameStats, ReportNamesEveryFigure) {
  FrameStats stats;
  stats.record(2.0, 100, 4);
  stats.record(4.0, 300, 6);
  const std::string text = stats.report(2048);
  EXPECT_NE(text.find("p50 2.00 p95 4.00 p99 4.00 max 4.00"), std::string::npos) << text;
  EXPECT_NE(text.find("triangles per frame: mean 200 max 300"), std::string::npos) << text;
  EXPECT_NE(text.find("draw calls per frame: mean 5.0 max 6"), std::string::npos) << text;
  EXPECT_NE(text.find("peak memory: 2.0 MB"), std::string::npos) << text;
}

}  // namespace
}  // namespace hp::platform
