#include "platform/gl/atlas_size_picker.h"

#include <gtest/gtest.h>

namespace hp::platform {
namespace {

TEST(AtlasSizePicker, TheFirstSizeOfAFaceIsBakedAtOnce) {
  AtlasSizePicker picker;
  EXPECT_EQ(picker.pick(false, 20), 20);
  EXPECT_EQ(picker.pick(true, 30), 30) << "the bold face has nothing to borrow from the regular one";
}

TEST(AtlasSizePicker, AnAnimatedSizeBorrowsTheClosestBakedAtlas) {
  AtlasSizePicker picker;
  for (int frame = 0; frame < AtlasSizePicker::kSteadyFrames; ++frame, picker.nextFrame()) {
    picker.pick(true, 40);
    picker.pick(true, 100);
  }
  ASSERT_EQ(picker.pick(true, 100), 100);
  EXPECT_EQ(picker.pick(true, 41), 40) << "close below beats far above";
  // A text growing by a pixel a frame never holds a size long enough to bake it.
  for (int size = 60; size < 100; ++size) {
    picker.nextFrame();
    picker.pick(true, 40);
    picker.pick(true, 100);
    EXPECT_EQ(picker.pick(true, size), 100) << "a larger atlas shrunk reads better at " << size;
  }
}

TEST(AtlasSizePicker, ASizeHeldForAFewFramesGetsItsOwnAtlas) {
  AtlasSizePicker picker;
  picker.pick(false, 18);
  picker.nextFrame();
  int used = 0;
  for (int frame = 0; frame < AtlasSizePicker::kSteadyFrames; ++frame) {
    used = picker.pick(false, 24);
    picker.pick(false, 24);  // asked twice in one frame still counts one frame
    if (frame + 1 < AtlasSizePicker::kSteadyFrames) {
      EXPECT_EQ(used, 18);
    }
    picker.nextFrame();
  }
  EXPECT_EQ(used, 24);
  // Once baked it stays exact, even after a break.
  picker.nextFrame();
  picker.nextFrame();
  EXPECT_EQ(picker.pick(false, 24), 24);
}

TEST(AtlasSizePicker, ABreakRestartsTheCount) {
  AtlasSizePicker picker;
  picker.pick(false, 18);
  for (int round = 0; round < 4; ++round) {
    picker.nextFrame();
    EXPECT_EQ(picker.pick(false, 30), 18);
    picker.nextFrame();  // not asked this frame
  }
}

}  // namespace
}  // namespace hp::platform
