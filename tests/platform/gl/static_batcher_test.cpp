/*
 * Feeds lists of render items to a batcher frame by frame and checks what it hands back to draw.
 * Items that keep still long enough, share a material and lie near each other come back as one
 * merged mesh, while the others pass through on their own. The batcher keeps its counts from call
 * to call, so the number of process() calls before an expectation matters as much as the items
 * themselves.
 */
#include "platform/gl/static_batcher.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builders.h"

namespace hp::platform {
namespace {

// Items built by at() share the one cube mesh, so changing its geometry changes them all. `out` is
// reused between calls: process() replaces its contents, as the drop from 4 entries to 2 in the
// first test shows.
struct BatcherTest : ::testing::Test {
  std::shared_ptr<Mesh> cube = meshes::box();
  std::shared_ptr<Material> red = std::make_shared<Material>("Red", Color(1, 0, 0));
  std::shared_ptr<Material> blue = std::make_shared<Material>("Blue", Color(0, 0, 1));
  StaticBatcher batcher;
  std::vector<RenderItem> out;

  RenderItem at(Vec3 p, std::shared_ptr<Material> m) {
    RenderItem item;
    item.mesh = cube;
    item.material = std::move(m);
    item.localToWorld = glm::translate(Mat4(1.0f), p);
    return item;
  }
  void settle(const std::vector<RenderItem>& items) {
    // One pass more than kSettleFrames, because an item's first appearance counts as zero still
    // frames. A fresh batcher thus ends with stillFrames equal to kSettleFrames.
    for (int i = 0; i <= StaticBatcher::kSettleFrames; ++i) batcher.process(items, out);
  }
  static std::size_t triangles(const std::vector<RenderItem>& items) {
    std::size_t n = 0;
    for (const auto& i : items) n += i.mesh->triangleCount();
    return n;
  }
};

TEST_F(BatcherTest, SettledItemsOfOneMaterialBecomeOneDraw) {
  const std::vector<RenderItem> items{at({0, 0, 0}, red), at({2, 0, 0}, red), at({4, 0, 0}, red), at({0, 0, 2}, blue)};
  batcher.process(items, out);
  EXPECT_EQ(out.size(), 4u) << "nothing merges before items have settled";
  settle(items);
  ASSERT_EQ(out.size(), 2u);
  // Equal totals show that merging neither drops nor doubles geometry: three red cubes in one draw
  // plus the blue cube in another.
  EXPECT_EQ(triangles(out), triangles(items));
  for (const auto& item : out) {
    if (item.material == red) {
      EXPECT_EQ(item.mesh->triangleCount(), 3 * cube->triangleCount());
    }
  }
}

TEST_F(BatcherTest, MergedBatchKeepsWorldPlacement) {
  const std::vector<RenderItem> items{at({10, 0, 0}, red), at({12, 0, 0}, red)};
  settle(items);
  ASSERT_EQ(out.size(), 1u);
  // The merged vertices are in world space. The unit cube reaches 0.5 each way, so centres at 10
  // and 12 span 9.5 to 12.5.
  EXPECT_NEAR(out[0].mesh->bounds().min.x, 9.5f, 1e-5);
  EXPECT_NEAR(out[0].mesh->bounds().max.x, 12.5f, 1e-5);
}

TEST_F(BatcherTest, AMovingItemLeavesItsBatchAndIsNotRebuiltEveryFrame) {
  std::vector<RenderItem> items{at({0, 0, 0}, red), at({2, 0, 0}, red), at({4, 0, 0}, red)};
  settle(items);
  const std::size_t rebuilt = batcher.rebuilds();
  for (int frame = 0; frame < 20; ++frame) {
    // Frame 0 puts the item where it already was, so its first real move comes in frame 1. One
    // rebuild may follow to take it out of the batch; the later moves must cost none.
    items[2] = at({4, float(frame) * 0.1f, 0}, red);
    batcher.process(items, out);
  }
  EXPECT_EQ(out.size(), 2u) << "the mover draws alone, the other two stay merged";
  EXPECT_LE(batcher.rebuilds() - rebuilt, 1u);
  // motion() runs parallel to the items passed in, so index 2 is the mover.
  ASSERT_EQ(batcher.motion().size(), items.size());
  EXPECT_FALSE(batcher.motion()[0].hasMoved);
  EXPECT_GT(batcher.motion()[0].stillFrames, StaticBatcher::kSettleFrames);
  EXPECT_TRUE(batcher.motion()[2].hasMoved);
  EXPECT_EQ(batcher.motion()[2].stillFrames, 0);
}

TEST_F(BatcherTest, MotionCountsStillFramesAndRemembersAMove) {
  std::vector<RenderItem> items{at({0, 0, 0}, red)};
  batcher.process(items, out);
  EXPECT_EQ(batcher.motion()[0].stillFrames, 0);
  EXPECT_FALSE(batcher.motion()[0].hasMoved) << "appearing is not moving";
  batcher.process(items, out);
  batcher.process(items, out);
  EXPECT_EQ(batcher.motion()[0].stillFrames, 2);
  items[0] = at({0, 1, 0}, red);
  batcher.process(items, out);
  // A newly built item at the same place still counts as still. The move set the count to 0 and
  // the five calls below bring it to 5.
  items[0] = at({0, 1, 0}, red);
  for (int i = 0; i < 5; ++i) batcher.process(items, out);
  EXPECT_EQ(batcher.motion()[0].stillFrames, 5);
  EXPECT_TRUE(batcher.motion()[0].hasMoved) << "still again, but it has moved once";
}

TEST_F(BatcherTest, RegionsKeepFarApartItemsInSeparateBatches) {
  // Three region widths apart, the two pairs cannot share a region, while the items within a pair
  // are only 1 apart.
  const float far = StaticBatcher::kRegionSize * 3;
  const std::vector<RenderItem> items{at({0, 0, 0}, red), at({1, 0, 0}, red), at({far, 0, 0}, red),
                                      at({far + 1, 0, 0}, red)};
  settle(items);
  EXPECT_EQ(out.size(), 2u);
}

TEST_F(BatcherTest, ChangedMeshRebuildsItsBatch) {
  const std::vector<RenderItem> items{at({0, 0, 0}, red), at({2, 0, 0}, red)};
  settle(items);
  const std::size_t before = triangles(out);
  auto bigger = meshes::box(Vec3(2));
  // The mesh is changed in place, so the items keep the same pointer and the batcher has to notice
  // the new contents. The half size grows from 0.5 to 1, which moves the right edge from 2.5 to 2
  // + 1 = 3.
  cube->set(bigger->positions(), bigger->indices(), bigger->normals());
  settle(items);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(triangles(out), before);
  EXPECT_NEAR(out[0].mesh->bounds().max.x, 3.0f, 1e-5) << "the merged copy shows the new geometry";
}

}  // namespace
}  // namespace hp::platform
