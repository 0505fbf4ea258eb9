#pragma once
// Static batching: small meshes that have stopped moving are merged, per material and per
// region of space, into one mesh each, so a park of a hundred props costs a handful of draw
// calls. A merged batch is rebuilt only when one of its members moves, changes or goes; the
// regions keep batches small enough for culling to still skip what is out of view.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/render_frame.h"

namespace hp::platform {

class StaticBatcher {
 public:
  /// Frames an item must keep its placement before it joins a batch.
  static constexpr int kSettleFrames = 10;
  /// Larger meshes are drawn on their own (they are already one call each).
  static constexpr std::size_t kMaxBatchedTriangles = 2048;
  /// Edge of the cubic regions batches are split by, world units.
  static constexpr float kRegionSize = 24.0f;

  /// Replaces settled items of `items` by merged batches; the rest pass through unchanged.
  void process(const std::vector<RenderItem>& items, std::vector<RenderItem>& out);

  /// How each item of the last `process` call has been moving, in the order of its `items`.
  struct Motion {
    int stillFrames = 0;    // frames in a row it kept its placement and mesh
    bool hasMoved = false;  // it moved (or its mesh changed) at some time since it appeared
  };
  const std::vector<Motion>& motion() const { return motion_; }

  std::size_t batchCount() const { return batches_.size(); }
  std::size_t rebuilds() const { return rebuilds_; }

 private:
  struct Tracked {
    Mat4 placement{1.0f};
    std::uint64_t revision = 0;
    int stableFrames = 0;
    std::uint64_t seenFrame = 0;
    bool moved = false;
  };
  using GroupKey = std::tuple<const Material*, bool, bool, int, int, int>;
  struct Batch {
    std::uint64_t signature = 0;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<const Material> material;
    std::uint64_t usedFrame = 0;
  };

  std::map<std::pair<const Mesh*, int>, Tracked> tracked_;
  std::map<GroupKey, Batch> batches_;
  std::vector<Motion> motion_;
  std::uint64_t frame_ = 0;
  std::size_t rebuilds_ = 0;
};

}  // namespace hp::platform
