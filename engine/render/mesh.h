#pragma once
// Triangle mesh data: positions, per-vertex normals, optional per-vertex colours, and indices
// (three per triangle, clockwise seen from the front in our left-handed space). The renderer
// re-uploads whenever `revision()` changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace hp {

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  const std::vector<Vec3>& positions() const { return positions_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  /// Empty, or one colour per vertex (multiplied with the material colour).
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::size_t vertexCount() const { return positions_.size(); }
  std::size_t triangleCount() const { return indices_.size() / 3; }

  /// Replaces the geometry. Normals must match positions in count or be empty (then they are
  /// computed flat); colours must match or be empty. Indices out of range, or a count that is
  /// not a multiple of three, are refused with an error line and the mesh is left unchanged.
  bool set(std::vector<Vec3> positions, std::vector<std::uint32_t> indices, std::vector<Vec3> normals = {},
           std::vector<Color> colors = {});
  /// Gives every vertex one colour.
  void setColor(const Color& color);
  void clear();

  /// Face normals written to every vertex of each triangle (the flat low-poly look; the
  /// builders emit unshared vertices per face so each face keeps its own normal).
  void recalculateNormals();
  const Bounds& bounds() const { return bounds_; }

  /// Rises on every change; the renderer compares it with the revision it uploaded.
  std::uint64_t revision() const { return revision_; }

 private:
  void touch();

  std::string name_;
  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Color> colors_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  std::uint64_t revision_ = 0;
};

}  // namespace hp
