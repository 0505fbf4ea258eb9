/*
 * Checks and stores triangle geometry, and keeps normals, bounds and revision in step with it.
 * Each geometry change ends in touch(), which rebuilds the bounds and raises the revision, so a
 * reader comparing revisions sees one step per call.
 */
#include "engine/render/mesh.h"

#include <string>

#include "engine/core/debug.h"

namespace hp {

bool Mesh::set(std::vector<Vec3> positions, std::vector<std::uint32_t> indices, std::vector<Vec3> normals,
               std::vector<Color> colors) {
  const std::string label = name_.empty() ? std::string("(unnamed)") : name_;
  if (indices.size() % 3 != 0) {
    Debug::error("Mesh " + label + ": " + std::to_string(indices.size()) +
                 " indices is not a whole number of triangles; geometry left unchanged");
    return false;
  }
  // The checks run before anything is stored, so a refused call changes nothing; with 4 vertices,
  // index 4 is refused.
  for (std::uint32_t i : indices) {
    if (i >= positions.size()) {
      Debug::error("Mesh " + label + ": index " + std::to_string(i) + " is past the " +
                   std::to_string(positions.size()) + " vertices; geometry left unchanged");
      return false;
    }
  }
  if (!normals.empty() && normals.size() != positions.size()) {
    Debug::error("Mesh " + label + ": " + std::to_string(normals.size()) + " normals for " +
                 std::to_string(positions.size()) + " vertices; geometry left unchanged");
    return false;
  }
  if (!colors.empty() && colors.size() != positions.size()) {
    Debug::error("Mesh " + label + ": " + std::to_string(colors.size()) + " colours for " +
                 std::to_string(positions.size()) + " vertices; geometry left unchanged");
    return false;
  }
  positions_ = std::move(positions);
  indices_ = std::move(indices);
  normals_ = std::move(normals);
  colors_ = std::move(colors);
  // recalculateNormals() ends in touch() itself, so either branch raises the revision exactly
  // once.
  if (normals_.empty()) {
    recalculateNormals();
  } else {
    touch();
  }
  return true;
}

void Mesh::setColor(const Color& color) {
  // Sized by the present vertices; a later set() without colours drops them again.
  colors_.assign(positions_.size(), color);
  touch();
}

void Mesh::clear() {
  positions_.clear();
  normals_.clear();
  colors_.clear();
  indices_.clear();
  touch();
}

void Mesh::recalculateNormals() {
  // Vertices that no usable triangle touches keep this zero normal.
  normals_.assign(positions_.size(), Vec3(0));
  for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
    const Vec3& a = positions_[indices_[t]];
    const Vec3& b = positions_[indices_[t + 1]];
    const Vec3& c = positions_[indices_[t + 2]];
    // Clockwise front faces in a left-handed space: (b - a) x (c - a) points out of the front.
    const Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    if (len <= 0) continue;  // degenerate triangle: leave its vertices to other faces
    // Overwrites rather than averages, so a vertex shared by several triangles ends with the
    // normal of the last one.
    for (int k = 0; k < 3; ++k) normals_[indices_[t + k]] = n / len;
  }
  touch();
}

void Mesh::touch() {
  // Starting again from empty bounds lets them shrink as well as grow.
  bounds_ = Bounds{};
  for (const Vec3& p : positions_) bounds_.encapsulate(p);
  ++revision_;
}

}  // namespace hp
