/*
 * Checks the easing curves at their start, middle and end, and the names that stand for them. One
 * parameterised test runs the same checks on each curve in the table, and two plain tests cover
 * the symmetry of InOutQuad and the default curve.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace hp {
namespace {

struct EaseCase {
  Ease ease;
  float atHalf;
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
  const EaseCase c = GetParam();
  EXPECT_FLOAT_EQ(evaluateEase(c.ease, 0.0f), 0.0f);
  EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
  // The ends have to be exact for each curve in the table, so that a finished tween lands on its
  // target.
  EXPECT_FLOAT_EQ(evaluateEase(c.ease, 1.0f), 1.0f);
  // Progress outside 0..1 is held at the ends.
  EXPECT_FLOAT_EQ(evaluateEase(c.ease, -0.5f), 0.0f);
  EXPECT_FLOAT_EQ(evaluateEase(c.ease, 1.5f), 1.0f);
  EXPECT_EQ(easeFromName(easeName(c.ease)), c.ease);
}

// The midpoints follow from the formulas: OutQuad gives 1 - 0.5 * 0.5 = 0.75, and InSine gives 1 -
// cos(45°) = 0.2928932. The lambda at the end names each test after its curve.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseTable,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f},
                                           EaseCase{Ease::OutSine, 0.7071068f}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                                           EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f},
                                           EaseCase{Ease::OutCubic, 0.875f}, EaseCase{Ease::InOutCubic, 0.5f},
                                           EaseCase{Ease::OutBounce, 0.765625f}),
                         [](const auto& info) { return std::string(easeName(info.param.ease)); });

TEST(Ease, InOutQuadIsPointSymmetricAboutItsMidpoint) {
  // The track motor's swing relies on the way out and the way back taking equally long.
  for (float t = 0.0f; t <= 0.5f; t += 0.05f) {
    // For example, t = 0.25 gives 0.125 and t = 0.75 gives 0.875, which add up to 1.
    EXPECT_NEAR(evaluateEase(Ease::InOutQuad, t) + evaluateEase(Ease::InOutQuad, 1.0f - t), 1.0f, 1e-5f) << t;
  }
}

TEST(Ease, DefaultIsOutQuadAndUnknownNamesAreRejected) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  EXPECT_FALSE(easeFromName("OutElastic").has_value());
}

}  // namespace
}  // namespace hp
