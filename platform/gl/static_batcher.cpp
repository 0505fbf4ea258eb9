/*
 * Counts how many frames in a row each item has kept its mesh revision and placement, then groups
 * the settled small ones by material, shadow flags and region, and merges each group of two or
 * more. Tracking entries and batches outlive the call, so an unchanged group reuses its mesh. Run
 * it once per frame, because the calls themselves are the clock that settling is measured by.
 */
#include "platform/gl/static_batcher.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/render/mesh_builders.h"

namespace hp::platform {

namespace {
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}
// Hashes the raw bits of the floats, so even the smallest shift of a member counts as a change.
std::uint64_t hashMatrix(const Mat4& m) {
  std::uint64_t h = 0;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      std::uint32_t bits;
      std::memcpy(&bits, &m[c][r], sizeof bits);
      h = mix(h, bits);
    }
  }
  return h;
}
}  // namespace

void StaticBatcher::process(const std::vector<RenderItem>& items, std::vector<RenderItem>& out) {
  ++frame_;
  out.clear();
  motion_.clear();
  std::map<GroupKey, std::vector<const RenderItem*>> groups;
  std::unordered_map<const Mesh*, int> occurrences;

  for (const RenderItem& item : items) {
    // Renderers sharing a mesh are told apart by their order among its users.
    const auto key = std::make_pair(item.mesh.get(), occurrences[item.mesh.get()]++);
    Tracked& t = tracked_[key];
    const bool seenLastFrame = t.seenFrame != 0 && t.seenFrame + 1 == frame_;
    if (seenLastFrame && t.placement == item.localToWorld && t.revision == item.mesh->revision()) {
      ++t.stableFrames;
    } else {
      // Only a change between two consecutive frames marks an item as moved; one that skipped a
      // frame just restarts its count.
      t.moved = t.moved || seenLastFrame;
      t.stableFrames = 0;
    }
    motion_.push_back({t.stableFrames, t.moved});
    t.placement = item.localToWorld;
    t.revision = item.mesh->revision();
    t.seenFrame = frame_;

    // The count is 0 on first sight, so a still item first seen in frame 5 can join a group in
    // frame 15.
    if (t.stableFrames < kSettleFrames || item.mesh->triangleCount() > kMaxBatchedTriangles) {
      out.push_back(item);
      continue;
    }
    const Vec3 c = item.mesh->bounds().transformed(item.localToWorld).center();
    // Floor keeps regions equal across zero: x = 30 falls in region 1 and x = -5 in region -1,
    // where truncation would give 0.
    const GroupKey group{item.material.get(),
                         item.castShadows,
                         item.receiveShadows,
                         int(std::floor(c.x / kRegionSize)),
                         int(std::floor(c.y / kRegionSize)),
                         int(std::floor(c.z / kRegionSize))};
    groups[group].push_back(&item);
  }

  for (auto& [key, members] : groups) {
    if (members.size() < 2) {
      out.push_back(*members.front());
      continue;
    }
    // Members are hashed in list order, so reordering them also rebuilds the mesh.
    std::uint64_t signature = members.size();
    for (const RenderItem* m : members) {
      signature = mix(signature, reinterpret_cast<std::uintptr_t>(m->mesh.get()));
      signature = mix(signature, m->mesh->revision());
      signature = mix(signature, hashMatrix(m->localToWorld));
    }
    Batch& batch = batches_[key];
    if (!batch.mesh || batch.signature != signature) {
      std::vector<meshes::MeshPart> parts;
      parts.reserve(members.size());
      for (const RenderItem* m : members) parts.push_back({m->mesh, m->localToWorld, Color::white()});
      batch.mesh = meshes::merge(parts);
      batch.signature = signature;
      ++rebuilds_;
    }
    batch.material = members.front()->material;
    batch.usedFrame = frame_;
    RenderItem merged;
    merged.mesh = batch.mesh;
    merged.material = batch.material;
    merged.castShadows = std::get<1>(key);
    merged.receiveShadows = std::get<2>(key);
    out.push_back(std::move(merged));
  }

  // A group that emptied or shrank to one member went unused this frame, which drops its merged
  // mesh.
  std::erase_if(batches_, [this](const auto& entry) { return entry.second.usedFrame != frame_; });
  // An entry last seen in frame 100 goes in frame 161; an item back sooner keeps its moved flag.
  std::erase_if(tracked_, [this](const auto& entry) { return entry.second.seenFrame + 60 < frame_; });
}

}  // namespace hp::platform
