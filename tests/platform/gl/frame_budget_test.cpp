/*
 * Feeds FrameBudget made-up frame times against a 60 per second budget of about 16.67 ms and
 * watches its resolution step. Step 0 is full resolution and higher steps are lower ones; runs of
 * overruns push the step up, and long runs of cheap frames bring it back.
 */
#include "platform/gl/frame_budget.h"

#include <gtest/gtest.h>

namespace hp::platform {
namespace {

constexpr double kBudget = 1000.0 / 60.0;

void run(FrameBudget& budget, int frames, double ms) {
  for (int i = 0; i < frames; ++i) budget.record(ms, kBudget);
}

TEST(FrameBudget, FramesWithinTheirTimeKeepFullResolution) {
  FrameBudget budget;
  run(budget, 1000, 15.0);
  EXPECT_EQ(budget.scale(), 1.0f);
  run(budget, 1000, 0.0);
  budget.record(500.0, 0.0);  // unpaced frames have no budget to keep
  EXPECT_EQ(budget.scale(), 1.0f);
}

TEST(FrameBudget, AHitchChangesNothingRepeatedOverrunsStepDownOneAtATime) {
  FrameBudget budget;
  run(budget, 100, 10.0);
  // One overrun short of a step; the quick frames that follow clear the count.
  run(budget, FrameBudget::kOverrunsToStepDown - 1, 120.0);  // a scene load's first frames
  run(budget, 100, 10.0);
  EXPECT_EQ(budget.step(), 0);
  run(budget, FrameBudget::kOverrunsToStepDown, 25.0);
  EXPECT_EQ(budget.step(), 1) << "one step, not straight to the bottom";
  EXPECT_EQ(budget.scale(), FrameBudget::kScales[1]);
  run(budget, 200, 25.0);
  EXPECT_EQ(budget.step(), int(FrameBudget::kScales.size()) - 1) << "as far down as it goes, and no further";
}

TEST(FrameBudget, RoomToSpareTriesUpAndAFailedTryWaitsTwiceAsLong) {
  FrameBudget budget;
  run(budget, FrameBudget::kOverrunsToStepDown, 30.0);
  ASSERT_EQ(budget.step(), 1);
  run(budget, FrameBudget::kFirstTryWait - 1, 8.0);
  EXPECT_EQ(budget.step(), 1);
  budget.record(8.0, kBudget);
  EXPECT_EQ(budget.step(), 0) << "tried up after a quiet stretch";

  // Overrunning straight after the try marks it as failed and doubles the wait, so the next try
  // comes only after two runs of kFirstTryWait cheap frames.
  run(budget, FrameBudget::kOverrunsToStepDown, 20.0);  // full resolution does not hold
  ASSERT_EQ(budget.step(), 1);
  run(budget, FrameBudget::kFirstTryWait, 8.0);
  EXPECT_EQ(budget.step(), 1) << "the next try waits longer";
  run(budget, FrameBudget::kFirstTryWait, 8.0);
  EXPECT_EQ(budget.step(), 0);

  run(budget, FrameBudget::kFirstTryWait, 10.0);  // this time it holds
  run(budget, FrameBudget::kOverrunsToStepDown, 30.0);
  ASSERT_EQ(budget.step(), 1);
  run(budget, FrameBudget::kFirstTryWait, 8.0);
  EXPECT_EQ(budget.step(), 0) << "a try that held brings the wait back to the first";
}

TEST(FrameBudget, FramesNearTheBudgetAreNotRoomEnoughToTryUp) {
  FrameBudget budget;
  run(budget, FrameBudget::kOverrunsToStepDown, 30.0);
  // 90% of the budget is about 15 ms: no overrun, but too little to spare for a higher resolution.
  run(budget, 5000, kBudget * 0.9);
  EXPECT_EQ(budget.step(), 1);
  budget.reset();
  EXPECT_EQ(budget.scale(), 1.0f);
}

}  // namespace
}  // namespace hp::platform
