/*
 * Checks the maths between the engine's space and OpenGL's: projection, winding, frustum culling
 * and the fitting of the directional shadow map. Expected results are worked out by hand from
 * simple boxes and cameras, mostly by projecting points with toNdc and reading where they land.
 * The shadow tests follow the order of use: choose the receiver region, widen the cached window
 * over it, fit the map, then find the texels a caster touches.
 */
#include "platform/gl/gl_space.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_builders.h"

namespace hp::platform {
namespace {

// The view matrix is the inverse of the camera's placement, built from the same position and
// rotation stored beside it so that the three agree. The target must differ from the position, or
// there is no direction to look in.
RenderView viewAt(Vec3 position, Vec3 target) {
  RenderView view;
  view.valid = true;
  view.position = position;
  view.rotation = lookRotation(target - position);
  view.view = glm::inverse(glm::translate(Mat4(1.0f), position) * glm::mat4_cast(view.rotation));
  view.nearClip = 0.1f;
  view.farClip = 100.0f;
  return view;
}

// Divides by w, so the point must not lie in the camera's own plane, where w is 0 under a
// perspective projection.
Vec3 toNdc(const Mat4& viewProjection, Vec3 p) {
  const Vec4 clip = viewProjection * Vec4(p, 1);
  return Vec3(clip) / clip.w;
}

TEST(GlSpace, OurAxesLandOnTheScreenTheWayTheyPoint) {
  const RenderView view = viewAt({0, 0, 0}, {0, 0, 1});
  const Mat4 vp = glProjection(view, 16.0f / 9.0f) * view.view;
  const Vec3 ahead = toNdc(vp, {0, 0, 10});
  EXPECT_NEAR(ahead.x, 0, 1e-5);
  EXPECT_NEAR(ahead.y, 0, 1e-5);
  EXPECT_GT(ahead.z, -1);
  EXPECT_LT(ahead.z, 1);
  EXPECT_GT(toNdc(vp, {1, 0, 10}).x, 0) << "+X is right on screen";
  EXPECT_GT(toNdc(vp, {0, 1, 10}).y, 0) << "+Y is up on screen";
  EXPECT_LT(toNdc(vp, {0, 0, 5}).z, toNdc(vp, {0, 0, 50}).z) << "nearer is smaller depth";
}

TEST(GlSpace, FrontFacesOfOurMeshesWindClockwiseOnScreen) {
  // The box's face towards the camera must come out clockwise in NDC, which is why the
  // renderer declares clockwise fronts.
  const auto box = meshes::box();
  const RenderView view = viewAt({0, 0, -5}, {0, 0, 0});
  const Mat4 vp = glProjection(view, 1.0f) * view.view;
  int towards = 0;
  for (std::size_t t = 0; t + 2 < box->indices().size(); t += 3) {
    const Vec3 n = box->normals()[box->indices()[t]];
    // The camera stands at z = -5 looking along +Z, so the face it sees has the normal (0, 0, -1).
    if (n.z > -0.9f) continue;  // the face looking at the camera (-Z)
    const Vec3 a = toNdc(vp, box->positions()[box->indices()[t]]);
    const Vec3 b = toNdc(vp, box->positions()[box->indices()[t + 1]]);
    const Vec3 c = toNdc(vp, box->positions()[box->indices()[t + 2]]);
    // Twice the triangle's area, negative when a, b, c run clockwise with y up. For (0,0), (0,1),
    // (1,0) it is 0 * 0 - 1 * 1 = -1.
    const float signedArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    EXPECT_EQ(signedArea < 0, kFrontFaceClockwise);
    ++towards;
  }
  // A box face is two triangles; the count also proves that the loop did not skip everything.
  EXPECT_EQ(towards, 2);
}

TEST(GlSpace, FrustumKeepsWhatTheCameraSeesAndDropsTheRest) {
  const RenderView view = viewAt({0, 0, 0}, {0, 0, 1});
  const Frustum frustum(glProjection(view, 1.0f) * view.view);
  struct Case {
    const char* name;
    Vec3 min, max;
    bool visible;
  };
  const Case cases[] = {
      {"ahead", {-1, -1, 9}, {1, 1, 11}, true},
      {"behind", {-1, -1, -11}, {1, 1, -9}, false},
      {"far left", {-60, -1, 9}, {-50, 1, 11}, false},
      {"beyond the far plane", {-1, -1, 120}, {1, 1, 130}, false},
      {"around the camera", {-1, -1, -1}, {1, 1, 1}, true},
      {"straddling the left edge", {-20, -1, 9}, {-5, 1, 11}, true},
  };
  for (const Case& c : cases) {
    // A fresh Bounds is empty and takes its extent from the points added to it.
    Bounds b;
    b.encapsulate(c.min);
    b.encapsulate(c.max);
    EXPECT_EQ(frustum.intersects(b), c.visible) << c.name;
  }
  EXPECT_FALSE(frustum.intersects(Bounds{})) << "an empty box is never drawn";
}

// Bits 0, 1 and 2 of i choose max over min for x, y and z, so 0 to 7 visit the eight corners; 5
// gives max x, min y, max z.
Vec3 corner(const Bounds& b, int i) {
  return {i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
}

TEST(GlSpace, ShadowFitEnclosesTheReceiversAndReachesBackOverTheCasters) {
  Bounds receivers;
  receivers.encapsulate(Vec3(-7, 0, -7));
  receivers.encapsulate(Vec3(7, 2, 7));
  Bounds casters = receivers;
  casters.encapsulate(Vec3(-3, 20, -3));  // a tower above them, toward the light
  // Straight down is tried as well because a view basis built from a parallel up vector breaks
  // down into NaN, which the loop checks for.
  for (const Vec3 dir : {glm::normalize(Vec3(0.3f, -1, 0.4f)), Vec3(0, -1, 0)}) {
    const ShadowFit fit = fitDirectionalShadow(dir, receivers, casters, 1024);
    for (int i = 0; i < 8; ++i) {
      const Vec3 ndc = toNdc(fit.viewProjection, corner(receivers, i));
      EXPECT_FALSE(std::isnan(ndc.x));
      EXPECT_LE(std::fabs(ndc.x), 1.0f);
      EXPECT_LE(std::fabs(ndc.y), 1.0f);
      EXPECT_LE(std::fabs(ndc.z), 1.0f);
    }
    // The tower stands over the receivers, so what could lose it is the depth range; it has to
    // reach back toward the light as far as y = 20.
    EXPECT_LE(std::fabs(toNdc(fit.viewProjection, Vec3(-3, 20, -3)).z), 1.0f) << "the tower's top is in the map";
    EXPECT_GT(fit.texelWorld, 0.0f);
    EXPECT_GT(fit.depthPerUnit, 0.0f);
  }
}

TEST(GlSpace, ShadowFitSpendsTheMapOnTheReceiversNotOnFarCasters) {
  Bounds receivers;
  receivers.encapsulate(Vec3(-10, 0, -10));
  receivers.encapsulate(Vec3(10, 1, 10));
  Bounds city = receivers;
  city.encapsulate(Vec3(-300, 0, -300));
  city.encapsulate(Vec3(300, 80, 300));
  // The window is sized from the receivers alone: 20 + 1 = 21 rounds up to 24, although the city
  // is 600 units wide.
  const ShadowFit fit = fitDirectionalShadow({0, -1, 0}, receivers, city, 1024, 8.0f);
  // Straight down, the window is the receivers' 20 x 20 plus a unit, in whole steps of 8.
  EXPECT_NEAR(fit.texelWorld * 1024.0f, 24.0f, 1e-3f);
  // Casters far above are clamped to the reach, so depth keeps its precision.
  EXPECT_GT(fit.depthPerUnit, 1.0f / 100.0f);
}

// If the window slid by fractions of a texel, shadow edges would shimmer as the camera moves. The
// receivers shift by amounts that are not whole texels, yet a fixed point may only move by whole
// ones.
TEST(GlSpace, ShadowFitStaysOnTheTexelGridAsTheReceiversMove) {
  Bounds receivers;
  receivers.encapsulate(Vec3(-10, 0, -10));
  receivers.encapsulate(Vec3(10, 1, 10));
  const Vec3 dir = glm::normalize(Vec3(0.3f, -1, 0.4f));
  const ShadowFit a = fitDirectionalShadow(dir, receivers, receivers, 1024);
  Bounds moved = receivers;
  moved.min += Vec3(0.37f, 0, 0.11f);
  moved.max += Vec3(0.37f, 0, 0.11f);
  const ShadowFit b = fitDirectionalShadow(dir, moved, moved, 1024);
  // Texel positions in the two maps can be compared only when their texels are the same size.
  ASSERT_FLOAT_EQ(a.texelWorld, b.texelWorld);
  // A fixed point of the world lands on the same place within a texel in both maps.
  const Vec3 p{1.5f, 0.5f, 2.5f};
  for (int axis = 0; axis < 2; ++axis) {
    // Takes -1..1 to texels: 0.5 becomes 0.75 of the map, texel 768.
    const float ta = (toNdc(a.viewProjection, p)[axis] * 0.5f + 0.5f) * 1024.0f;
    const float tb = (toNdc(b.viewProjection, p)[axis] * 0.5f + 0.5f) * 1024.0f;
    const float shift = tb - ta;
    EXPECT_NEAR(shift, std::round(shift), 2e-2f) << "axis " << axis;
  }
}

}  // namespace
}  // namespace hp::platform

namespace hp::platform {
namespace {

TEST(GlSpace, ShadowsAreSpentNearWhereTheCameraLooks) {
  Bounds city;
  city.encapsulate(Vec3(-200, 0, -200));
  city.encapsulate(Vec3(200, 60, 200));
  // The region is centred 15 units ahead and reaches 35 each way, so z runs from 15 - 35 = -20 to
  // 15 + 35 = 50, cut to the bounds passed in.
  const Bounds near = shadowReceiverRegion(city, {0, 2, 0}, {0, 0, 1}, 15, 35);
  EXPECT_NEAR(near.min.z, -20, 1e-4);
  EXPECT_NEAR(near.max.z, 50, 1e-4);
  EXPECT_NEAR(near.min.y, 0, 1e-4) << "never beyond what is visible";
  // A box that lies wholly within the region comes back unchanged.
  Bounds small;
  small.encapsulate(Vec3(-1, 0, 5));
  small.encapsulate(Vec3(1, 1, 7));
  const Bounds kept = shadowReceiverRegion(small, {0, 2, 0}, {0, 0, 1});
  EXPECT_EQ(kept.min, small.min);
  EXPECT_EQ(kept.max, small.max);
  // Too far ahead to overlap the region, so nothing is left to receive shadows.
  Bounds far;
  far.encapsulate(Vec3(0, 0, 500));
  far.encapsulate(Vec3(1, 1, 501));
  EXPECT_TRUE(shadowReceiverRegion(far, {0, 2, 0}, {0, 0, 1}).empty());
}

}  // namespace
}  // namespace hp::platform

namespace hp::platform {
namespace {

Bounds box(Vec3 lo, Vec3 hi) {
  Bounds b;
  b.encapsulate(lo);
  b.encapsulate(hi);
  return b;
}

TEST(GlSpace, CachedShadowWindowGrowsOverTheCamerasSwingAndThenHolds) {
  const Bounds left = box({-35, 0, -42}, {35, 44, 28});
  const Bounds right = box({-31, 0, -28}, {39, 36, 42});
  const Bounds first = coverShadowRegion(Bounds{}, left, 8.0f);
  EXPECT_EQ(first.min, left.min - Vec3(8)) << "a first window is the region and a margin";
  EXPECT_EQ(first.max, left.max + Vec3(8));
  // The first window ends at z = 28 + 8 = 36, short of the right region's 42, so it has to grow.
  const Bounds both = coverShadowRegion(first, right, 8.0f);
  EXPECT_TRUE(both.contains(left.min) && both.contains(left.max) && both.contains(right.min) &&
              both.contains(right.max))
      << "swinging the other way widens the window over both";
  // The third box matches neither region but lies within the window over both, which is enough to
  // keep it.
  for (const Bounds& again : {left, right, box({-30, 0, -35}, {36, 40, 35})}) {
    const Bounds held = coverShadowRegion(both, again, 8.0f);
    EXPECT_EQ(held.min, both.min) << "a region inside the window keeps it";
    EXPECT_EQ(held.max, both.max);
  }
  const Bounds elsewhere = box({400, 0, 400}, {470, 40, 470});
  // This region does not overlap the window; spanning both would spread the map's texels over the
  // empty ground between them.
  const Bounds moved = coverShadowRegion(both, elsewhere, 8.0f);
  EXPECT_EQ(moved.min, elsewhere.min - Vec3(8)) << "a far jump starts afresh instead of spanning both";
  EXPECT_EQ(moved.max, elsewhere.max + Vec3(8));
  EXPECT_EQ(coverShadowRegion(both, Bounds{}).max, both.max) << "nothing to cover keeps the window";
}

TEST(GlSpace, ShadowTexelRectCoversWhatACasterTouchesOnTheMap) {
  const Bounds receivers = box({-32, 0, -32}, {32, 4, 32});
  const ShadowFit fit = fitDirectionalShadow({0, -1, 0}, receivers, receivers, 1024, 8.0f);
  // Straight down the window is 72 units wide (64 + 1, in steps of 8) centred on the origin.
  const Bounds rider = box({-1, 0, -1}, {1, 2, 1});
  const TexelRect r = shadowTexelRect(fit.viewProjection, rider, 1024, 2);
  const float texelsPerUnit = 1024.0f / 72.0f;
  // Two units are about 28.4 texels, and a border of 2 on each side adds 4, which makes about
  // 32.4. The tolerance leaves room for rounding to whole texels.
  EXPECT_NEAR(r.width, 2 * texelsPerUnit + 4, 2.0f);
  EXPECT_NEAR(r.height, 2 * texelsPerUnit + 4, 2.0f);
  EXPECT_NEAR(r.x + r.width / 2, 512, 2);
  // The window ends at 36 on each axis, so a caster from 30 to 60 runs off the map and its
  // rectangle must stop at texel 1024.
  const TexelRect edge = shadowTexelRect(fit.viewProjection, box({30, 0, 30}, {60, 2, 60}), 1024, 2);
  EXPECT_EQ(edge.x + edge.width, 1024) << "clipped to the map";
  EXPECT_EQ(edge.y + edge.height, 1024);
  EXPECT_TRUE(shadowTexelRect(fit.viewProjection, box({200, 0, 200}, {201, 1, 201}), 1024).empty()) << "off the map";
}

}  // namespace
}  // namespace hp::platform
