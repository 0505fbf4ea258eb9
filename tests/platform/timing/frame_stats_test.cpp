/*
 * Checks the summary of frame times and the text report built from recorded figures. Frames, scene
 * sizes and pass times are recorded separately and come together in report(). The tests search the
 * text for fragments, so other lines may change around them, but the wording and number formats
 * they quote are fixed.
 */
#include "platform/timing/frame_stats.h"

#include <gtest/gtest.h>

namespace hp::platform {
namespace {

TEST(FrameStats, NearestRankPercentiles) {
  std::vector<double> times;
  for (int i = 100; i >= 1; --i) times.push_back(i);  // unsorted on purpose
  const FrameTimeSummary s = summarizeFrameTimes(times);
  EXPECT_EQ(s.frames, 100u);
  // Nearest rank picks a value that occurred instead of interpolating: with the numbers 1 to 100,
  // the 95th in sorted order is 95. The mean, 5050 / 100, need not be one of them.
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
  // No frames give zeros, with no division by the count and no access to an empty list.
  const FrameTimeSummary none = summarizeFrameTimes({});
  EXPECT_EQ(none.frames, 0u);
  EXPECT_DOUBLE_EQ(none.max, 0.0);
}

TEST(FrameStats, ReportNamesEveryFigure) {
  FrameStats stats;
  stats.record(2.0, 100, 4);
  stats.record(4.0, 300, 6);
  const std::string text = stats.report(2048);
  // With two samples p50 takes rank 1, which is 2.00, while p95 rounds 1.9 up to rank 2, which is
  // 4.00.
  EXPECT_NE(text.find("p50 2.00 p95 4.00 p99 4.00 max 4.00"), std::string::npos) << text;
  EXPECT_NE(text.find("triangles per frame: mean 200 max 300"), std::string::npos) << text;
  EXPECT_NE(text.find("draw calls per frame: mean 5.0 max 6"), std::string::npos) << text;
  // The argument is in kilobytes: 2048 prints as 2.0 MB.
  EXPECT_NE(text.find("peak memory: 2.0 MB"), std::string::npos) << text;
}

TEST(FrameStats, FirstFrameJudgedApartAndSceneSizesByShare) {
  FrameStats stats;
  // The first frame is reported on its own, so its 120 ms does not hide the slowest later one, 31
  // ms.
  stats.record(120.0, 0, 0);
  stats.record(9.0, 0, 0);
  stats.record(31.0, 0, 0);
  stats.record(8.0, 0, 0);
  stats.recordSceneSize(1280, 720);
  stats.recordSceneSize(640, 360);
  stats.recordSceneSize(1280, 720);
  stats.recordSceneSize(1280, 720);
  stats.recordSceneSize(0, 0);  // no 3-D scene that frame: not counted
  const std::string text = stats.report(0);
  EXPECT_NE(text.find("first frame ms: 120.00, slowest after it: 31.00"), std::string::npos) << text;
  // Shares are of the four frames that had a scene: three at 1280x720 make 75%, one at 640x360
  // makes 25%.
  EXPECT_NE(text.find("scene resolution: 1280x720 75.0% 640x360 25.0%"), std::string::npos) << text;
  EXPECT_EQ(text.find("pass ms"), std::string::npos) << "no pass line when passes were not timed";
}

TEST(FrameStats, PassTimesByName) {
  FrameStats stats;
  stats.setPassNames({"shadow", "lit"});
  for (double lit : {4.0, 2.0}) {
    stats.record(lit + 1, 0, 0);
    const double passes[] = {1.0, lit};
    // Times are matched to the names by position, so they must keep the order given to
    // setPassNames(). For lit, 4 and 2 average 3.00, and p99 takes the larger, 4.00.
    stats.recordPasses(passes);
  }
  const std::string text = stats.report(0);
  EXPECT_NE(text.find("pass ms (mean/p99): shadow 1.00/1.00 lit 3.00/4.00"), std::string::npos) << text;
}

}  // namespace
}  // namespace hp::platform
