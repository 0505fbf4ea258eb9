/*
 * Checks how Transform turns, nests and reports its world placement, along with the Euler,
 * look-rotation and angle-difference helpers. Expected values come from hand-worked angles and
 * axes, or from multiplying local matrices up the parent chain, so that world getters are held
 * against an independent result. Hierarchy tests build objects in the fixture's world, while the
 * angle tests need no world. The long hierarchy test applies its changes one after another to the
 * same objects, so each starts from what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/support/world_fixture.h"

namespace hp {
namespace {

// Compares the axes one by one, so a failure names the component that is off. There is no
// wrapping: an angle of 359.9999 does not match 0 here, which the angle tests rely on.
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct EulerCase {
  Vec3 in;
  Vec3 out;  // as read back in [0, 360)
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackInRange) {
  const Vec3 got = eulerFromQuat(quatFromEuler(GetParam().in));
  expectNear(got, GetParam().out);
  // And the read-back angles describe the same rotation.
  EXPECT_LT(angleBetween(quatFromEuler(got), quatFromEuler(GetParam().in)), 0.01f);
}

// Expected angles are the inputs brought into range by whole turns: -10 + 360 = 350, -90 + 360 =
// 270, 720 - 2 × 360 = 0. The last case guards the seam: adding 360 to -0.0001 would give
// 359.9999, but it has to read as 0.
INSTANTIATE_TEST_SUITE_P(Orientations, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
                                           EulerCase{{-10, 0, 0}, {350, 0, 0}}, EulerCase{{0, 360, 0}, {0, 0, 0}},
                                           EulerCase{{0, 0, 359.5f}, {0, 0, 359.5f}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}}, EulerCase{{0, 0, 720}, {0, 0, 0}},
                                           EulerCase{{80, 200, 10}, {80, 200, 10}},
                                           EulerCase{{0, 0, -0.0001f}, {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<EulerCase>& info) {
                           // Names the tests case0 to case8 by position, so inserting a case in
                           // the middle renames those after it.
                           return "case" + std::to_string(info.index);
                         });

class TransformTest : public test::WorldTest {};

TEST_F(TransformTest, TenDegreesPerFrameAboutLocalZCrossesTheSeamToZero) {
  Transform& t = make("T").transform();
  t.setLocalEulerAngles({0, 0, 350});
  t.rotate(axes::forward, 10);
  // An exact comparison: 350 + 10 must read as 0 itself, not 360 or a hair under it.
  EXPECT_EQ(t.localEulerAngles().z, 0.0f);
  t.rotate(axes::forward, 10);
  EXPECT_NEAR(t.localEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TransformTest, RotateTurnsInLocalSpace) {
  Transform& t = make("T").transform();
  // A quarter turn about local forward makes local up point to world -X (left-handed: +Z into
  // the screen, a positive turn is clockwise seen from behind).
  t.rotate(axes::forward, 90);
  expectNear(t.up(), {-1, 0, 0});
  // A quarter turn about the new local up (world -X) now tips forward to world +Y.
  t.rotate(axes::up, 90);
  expectNear(t.forward(), {0, 1, 0}, 1e-4f);
  expectNear(t.up(), {-1, 0, 0}, 1e-4f);
  // Right follows from the other two as up × forward: (-1,0,0) × (0,1,0) = (0,0,-1).
  expectNear(t.right(), {0, 0, -1}, 1e-4f);
}

TEST_F(TransformTest, ParentingWithAndWithoutKeepingWorldPlacement) {
  Transform& parent = make("P").transform();
  parent.setPosition({10, 0, 0});
  parent.setLocalEulerAngles({0, 90, 0});
  parent.setLocalScale({2, 2, 2});
  Transform& a = make("A").transform();
  a.setPosition({0, 0, 5});
  a.setParent(&parent, true);
  // Keeping the placement means new local values: the parent's scale of 2 has to be met by a local
  // scale of 0.5 for the world scale to stay 1.
  expectNear(a.position(), {0, 0, 5});
  expectNear(a.lossyScale(), {1, 1, 1});
  Transform& b = make("B").transform();
  b.setPosition({0, 0, 1});
  b.setParent(&parent, false);
  // Local (0,0,1) under a parent turned 90 about Y and scaled 2 lands at +2 along world X.
  expectNear(b.position(), {12, 0, 0});
  expectNear(b.forward(), {1, 0, 0});
  EXPECT_EQ(parent.find("B"), &b);
  // With the flag left out, the world placement is kept, just as with true.
  a.setParent(nullptr);
  expectNear(a.position(), {0, 0, 5});
}

TEST_F(TransformTest, ParentCannotBecomeItsOwnDescendant) {
  Transform& p = make("P").transform();
  Transform& c = make("C", &p).transform();
  // The request is refused without an exception and both links stay as they were. A cycle would
  // leave walks up the parents, like the one further down, without an end.
  p.setParent(&c);
  EXPECT_EQ(p.parent(), nullptr);
  EXPECT_EQ(c.parent(), &p);
}

// The world placement is kept between changes: every kind of change above a transform must
// reach it, however deep, right after its placement was last read.
TEST_F(TransformTest, AKeptWorldPlacementFollowsEveryChangeAbove) {
  Transform& root = make("Root").transform();
  Transform& mid = make("Mid", &root).transform();
  Transform& leaf = make("Leaf", &mid).transform();
  leaf.setLocalPosition({0, 0, 1});
  Transform& other = make("Other").transform();
  other.setPosition({0, 100, 0});
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // Order matters, as the state carries over: "moved back" needs the step before it to have put
  // the middle under the other parent.
  const std::vector<Change> changes = {
      {"root moved",
       [&] {
         root.setLocalPosition({5, 0, 0});
       }},
      {"root turned",
       [&] {
         root.setLocalEulerAngles({0, 90, 0});
       }},
      {"root scaled",
       [&] {
         root.setLocalScale({2, 2, 2});
       }},
      {"middle rotated", [&] { mid.rotate(axes::up, 45); }},
      {"middle turned in world space",
       [&] {
         mid.rotate({0, 0, 30}, Space::World);
       }},
      {"middle placed in the world",
       [&] {
         mid.setPosition({1, 2, 3});
       }},
      {"middle's world rotation set",
       [&] {
         mid.setRotation(quatFromEuler({10, 20, 30}));
       }},
      {"middle translated",
       [&] {
         mid.translate({0, 1, 0});
       }},
      {"middle looks somewhere",
       [&] {
         mid.lookAt({9, 9, 9});
       }},
      {"middle moved to another parent", [&] { mid.setParent(&other, false); }},
      {"middle moved back, placement kept", [&] { mid.setParent(&root, true); }},
      {"leaf's own rotation",
       [&] {
         leaf.setLocalRotation(quatFromEuler({0, 0, 45}));
       }},
      {"middle made a root", [&] { mid.setParent(nullptr, false); }},
  };
  for (const Change& change : changes) {
    (void)leaf.position(), (void)leaf.rotation(), (void)leaf.localToWorldMatrix();  // kept from here
    change.apply();
    // Builds the expected placement from local values alone, parent on the left at each level, so
    // a stale world value cannot slip into both sides of the comparison.
    Mat4 expected = leaf.localMatrix();
    Quat expectedRotation = leaf.localRotation();
    for (Transform* t = leaf.parent(); t; t = t->parent()) {
      expected = t->localMatrix() * expected;
      expectedRotation = glm::normalize(t->localRotation() * expectedRotation);
    }
    // Column 3 of the matrix holds the translation.
    expectNear(leaf.position(), Vec3(expected[3]));
    EXPECT_LT(angleBetween(leaf.rotation(), expectedRotation), 0.01f) << change.what;
    for (int c = 0; c < 4; ++c) expectNear(Vec3(leaf.localToWorldMatrix()[c]), Vec3(expected[c]));
    // The vector comparisons do not say which change they belong to, so this names it and stops
    // before later changes pile more failures on top.
    if (::testing::Test::HasFailure()) FAIL() << "after: " << change.what;
  }
}

TEST(MathTest, LookRotationPointsForwardAtTheTarget) {
  const Quat q = lookRotation({1, 0, 0});
  expectNear(q * axes::forward, {1, 0, 0});
  expectNear(q * axes::up, {0, 1, 0});
  // The difference is signed and takes the short way round: 350 to 10 is +20 across the seam, not
  // -340.
  EXPECT_NEAR(deltaAngle(350, 10), 20, 1e-4);
  EXPECT_NEAR(deltaAngle(10, 350), -20, 1e-4);
}

}  // namespace
}  // namespace hp
