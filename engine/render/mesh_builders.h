#pragma once
// Procedural low-poly meshes. Every builder gives flat-shaded faces (unshared vertices per
// face), outward normals and centred, exact bounds; sizes are in world units.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace hp::meshes {

/// A box of `size`, centred on the origin.
std::shared_ptr<Mesh> box(const Vec3& size = Vec3(1));
/// An upright cylinder (axis +Y) centred on the origin, capped at both ends.
std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
/// A UV sphere centred on the origin.
std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 12, int rings = 8);
/// An upright capsule: total `height` including both hemispherical caps (at least 2 × radius).
std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 12, int rings = 4);
/// A horizontal plane facing +Y, `width` along X and `depth` along Z, split into cells.
std::shared_ptr<Mesh> plane(float width = 10.0f, float depth = 10.0f, int cellsX = 1, int cellsZ = 1);

/// A 2-D profile swept along a 3-D path: profile x runs along the path's right side, profile y
/// along up (`up` is the reference up). The faces of each path segment are flat quads; with
/// `closed` the profile's last point joins its first. A half-pipe is a U-shaped profile swept
/// along a straight path. Fewer than two points in either gives an empty mesh and a warning.
std::shared_ptr<Mesh> extrude(const std::vector<Vec2>& profile, const std::vector<Vec3>& path, bool closed = false,
                              const Vec3& up = axes::up);

/// One part of a merge: a mesh placed by `transform`, tinted when `tint` differs from white.
struct MeshPart {
  std::shared_ptr<const Mesh> mesh;
  Mat4 transform{1.0f};
  Color tint = Color::white();
};

/// Static batching: one mesh holding every part in world placement (normals rotated, colours
/// kept or tinted). Null parts are skipped.
std::shared_ptr<Mesh> merge(const std::vector<MeshPart>& parts);

}  // namespace hp::meshes
