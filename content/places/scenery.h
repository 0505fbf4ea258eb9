#pragma once
// Static scenery gathered part by part and merged into one mesh per group, so a street of
// buildings costs one draw call. Parts are tinted through vertex colours under one white
// material.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"

namespace hp {
class GameObject;
class Transform;
}  // namespace hp

namespace hp::content {

/// Placement of a part: position, then Euler angles (degrees), then scale.
Mat4 placement(const Vec3& position, const Vec3& eulerDegrees = Vec3(0), const Vec3& scale = Vec3(1));

class Scenery {
 public:
  void add(std::shared_ptr<const Mesh> mesh, const Mat4& transform, const Color& tint = Color::white());
  /// A box of `size` whose bottom face is centred on `base`, turned by `yaw` degrees.
  void box(const Vec3& base, const Vec3& size, const Color& color, float yaw = 0);
  /// An upright cylinder standing on `base`.
  void cylinder(const Vec3& base, float radius, float height, const Color& color, int segments = 8);
  /// A cylinder between two points.
  void rod(const Vec3& from, const Vec3& to, float radius, const Color& color, int segments = 6);

  bool empty() const { return parts_.empty(); }
  std::size_t triangleCount() const;
  /// One object under `parent` drawing every part gathered so far; the list is emptied.
  GameObject& build(Transform& parent, const std::string& name, std::shared_ptr<Material> material,
                    bool castShadows = true);

 private:
  std::vector<meshes::MeshPart> parts_;
};

/// The white, matte material the merged scenery of a place is drawn with.
std::shared_ptr<Material> sceneryMaterial(const std::string& placeName);

}  // namespace hp::content
