/*
 * Builds splines from lists of points and checks their geometry as a function of distance along
 * the curve. splineThrough() makes a track object with one child for each point and turns those
 * children into control points. The tests then ask for positions, tangents and lengths, and move
 * or destroy the children to see that the spline follows. Distances are in world units from the
 * first control point.
 */
#include "engine/spline/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/game_object.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class SplineTest : public test::WorldTest {
 protected:
  // The children come first because the spline collects them when asked. Closing comes last and
  // adds the stretch from the last point back to the first.
  Spline& splineThrough(const std::vector<Vec3>& points, bool closed = false) {
    GameObject& track = make("Track");
    for (std::size_t i = 0; i < points.size(); ++i) {
      GameObject& cp = make("CP000" + std::to_string(i + 1), &track.transform());
      cp.transform().setPosition(points[i]);
    }
    Spline& spline = track.addComponent<Spline>();
    spline.useChildrenAsControlPoints();
    spline.setClosed(closed);
    return spline;
  }
};

// The first point is not repeated at the end, so a circle needs a closed spline to be complete.
std::vector<Vec3> circle(int count, float radius) {
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * float(i) / float(count);
    points.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
  }
  return points;
}

TEST_F(SplineTest, PassesThroughEveryControlPointAtItsDistance) {
  Spline& spline = splineThrough({{0, 0, 0}, {10, 4, 0}, {20, 0, 3}, {25, -2, 10}});
  EXPECT_FLOAT_EQ(spline.distanceOf(0), 0.0f);
  for (std::size_t i = 0; i < spline.controlPointCount(); ++i) {
    const Vec3 expected = spline.controlPoint(i)->transform().position();
    EXPECT_LT(glm::length(spline.positionAt(spline.distanceOf(i)) - expected), 1e-3f) << i;
    // Distances must grow strictly from point to point, and on an open spline the last one equals
    // the whole length.
    if (i > 0) {
      EXPECT_GT(spline.distanceOf(i), spline.distanceOf(i - 1));
    }
  }
  EXPECT_FLOAT_EQ(spline.distanceOf(3), spline.length());
}

TEST_F(SplineTest, DistanceIsArcLength) {
  // A closed circle of radius 10: length close to 2πr, and equal steps of distance are equal
  // steps along the curve however the control points are spaced.
  Spline& spline = splineThrough(circle(12, 10.0f), true);
  EXPECT_NEAR(spline.length(), 2.0f * std::numbers::pi_v<float> * 10.0f, 0.2f);
  const float step = spline.length() / 100.0f;
  for (int i = 0; i < 100; ++i) {
    // Compares a straight chord with a distance along the curve. At steps of about 0.63 on a
    // radius of 10 the two differ by far less than the 1% allowed, so a failure means uneven
    // spacing.
    const float chord = glm::length(spline.positionAt(step * float(i + 1)) - spline.positionAt(step * float(i)));
    EXPECT_NEAR(chord, step, step * 0.01f) << i;
  }
  // Closed: distances wrap round.
  EXPECT_LT(glm::length(spline.positionAt(spline.length() + 1.0f) - spline.positionAt(1.0f)), 1e-3f);
}

TEST_F(SplineTest, TangentPointsForwardAlongTheCurve) {
  Spline& spline = splineThrough({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  const Vec3 t = spline.tangentAt(5.0f);
  EXPECT_NEAR(t.x, 1.0f, 1e-4f);
  EXPECT_NEAR(glm::length(t), 1.0f, 1e-4f);
  // Open: distances beyond the ends are held at the ends.
  EXPECT_LT(glm::length(spline.positionAt(-5.0f) - Vec3(0, 0, 0)), 1e-4f);
  EXPECT_LT(glm::length(spline.positionAt(50.0f) - Vec3(20, 0, 0)), 1e-4f);
}

TEST_F(SplineTest, FollowsControlPointsThatMove) {
  Spline& spline = splineThrough({{0, 0, 0}, {10, 0, 0}});
  EXPECT_NEAR(spline.length(), 10.0f, 1e-3f);
  spline.controlPoint(1)->transform().setPosition({20, 0, 0});
  // Nobody tells the spline about the move, so a length remembered from the earlier call must not
  // be returned.
  EXPECT_NEAR(spline.length(), 20.0f, 1e-3f);
}

TEST_F(SplineTest, RepeatedPointsStayFinite) {
  // Two equal points make a segment of no length, where a division by that length would give NaN.
  // The sampling starts at 0, right on that segment.
  Spline& spline = splineThrough({{0, 0, 0}, {0, 0, 0}, {10, 0, 0}});
  for (float d = 0; d <= spline.length(); d += 0.5f) {
    const Vec3 p = spline.positionAt(d);
    const Vec3 t = spline.tangentAt(d);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(t.x)) << d;
  }
  EXPECT_NEAR(spline.length(), 10.0f, 1e-2f);
}

TEST_F(SplineTest, DestroyedControlPointIsReportedAndLeftOut) {
  test::LogCapture log;
  Spline& spline = splineThrough({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  // The outer two points remain on the same straight line, so the length is still 20 while the
  // count falls to 2.
  destroy(*spline.controlPoint(1));
  frame();
  EXPECT_NEAR(spline.length(), 20.0f, 1e-3f);
  EXPECT_EQ(spline.controlPointCount(), 2u);
  // Exactly one warning, although the spline has been used more than once since the loss.
  EXPECT_EQ(log.count(LogLevel::Warning, "Spline Track lost 1 destroyed control point"), 1);
  EXPECT_FLOAT_EQ(spline.distanceOf(7), 0.0f);  // no such point: a warning and 0
  EXPECT_EQ(log.count(LogLevel::Warning, "has no control point 7"), 1);
}

}  // namespace
}  // namespace hp
