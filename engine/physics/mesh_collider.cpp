/*
 * Turns vertex and index lists into a static Bullet triangle mesh. The lists are stored unchecked;
 * buildShape() examines them each time the physics world asks for a shape, and on the first
 * problem logs an error and returns false without touching its output.
 */
#include "engine/physics/mesh_collider.h"

#include <btBulletDynamicsCommon.h>

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"

namespace hp {

MeshCollider::MeshCollider(std::vector<Vec3> positions, std::vector<std::uint32_t> indices)
    : positions_(std::move(positions)), indices_(std::move(indices)) {}

void MeshCollider::setMesh(std::vector<Vec3> positions, std::vector<std::uint32_t> indices) {
  positions_ = std::move(positions);
  indices_ = std::move(indices);
  shapeChanged();
}

bool MeshCollider::buildShape(const Vec3& scale, BuiltShape& out) const {
  const std::string where = "MeshCollider on '" + gameObject().name() + "'";
  if (indices_.empty()) {
    Debug::error(where + " has no triangles; it is left out of the simulation");
    return false;
  }
  if (indices_.size() % 3 != 0) {
    Debug::error(where + ": " + std::to_string(indices_.size()) +
                 " indices do not make whole triangles; it is left out of the simulation");
    return false;
  }
  // Checked before the lookups below, which index positions_ directly.
  for (std::uint32_t index : indices_) {
    if (index >= positions_.size()) {
      Debug::error(where + ": index " + std::to_string(index) + " is past its " + std::to_string(positions_.size()) +
                   " vertices; it is left out of the simulation");
      return false;
    }
  }
  // Covers each vertex, even one that no triangle uses.
  for (const Vec3& p : positions_) {
    if (!physics_detail::finite(p)) {
      Debug::error(where + " has a vertex that is not finite; it is left out of the simulation");
      return false;
    }
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  mesh->preallocateIndices(static_cast<int>(indices_.size()));
  for (std::size_t i = 0; i < indices_.size(); i += 3) {
    // The scale is baked into the vertices, so a change of scale needs a new shape;
    // syncStructure() watches for that.
    mesh->addTriangle(physics_detail::toBt(positions_[indices_[i]] * scale),
                      physics_detail::toBt(positions_[indices_[i + 1]] * scale),
                      physics_detail::toBt(positions_[indices_[i + 2]] * scale));
  }
  // The shape refers to the mesh instead of copying it, so the mesh is handed over in `out` as
  // well. Moving the unique_ptr does not change the mesh's address.
  out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  out.mesh = std::move(mesh);
  return true;
}

}  // namespace hp
