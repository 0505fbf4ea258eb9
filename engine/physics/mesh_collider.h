#pragma once
// Static triangle-mesh geometry (ramps, ground, walls) from plain vertex and index lists.
#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace hp {

class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(std::vector<Vec3> positions, std::vector<std::uint32_t> indices);

  /// Three indices per triangle into `positions` (object-local coordinates).
  void setMesh(std::vector<Vec3> positions, std::vector<std::uint32_t> indices);
  const std::vector<Vec3>& positions() const { return positions_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }

  bool buildShape(const Vec3& scale, BuiltShape& out) const override;
  bool supportsDynamicBody() const override { return false; }

 private:
  std::vector<Vec3> positions_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace hp
