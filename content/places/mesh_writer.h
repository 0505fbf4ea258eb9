#pragma once
// Flat-shaded, vertex-coloured meshes written face by face: each face gets its own vertices, and
// faces given a direction to look in are wound so their front looks that way. The place
// builders use it for the shapes the stock builders do not make (ramp, cones, roofs).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace hp::content {

class MeshWriter {
 public:
  /// A triangle whose front looks along `facing` (wound the other way round when needed).
  void tri(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& facing, const Color& color);
  /// A planar quad a-b-c-d (in order round its edge) whose front looks along `facing`.
  void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& facing, const Color& color);

  std::size_t triangleCount() const { return indices_.size() / 3; }
  std::shared_ptr<Mesh> finish(std::string name);

 private:
  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Color> colors_;
  std::vector<std::uint32_t> indices_;
};

namespace shapes {
/// An upright cone (apex up), base centred on the origin.
std::shared_ptr<Mesh> cone(float radius, float height, int segments, const Color& color = Color::white());
/// A square pyramid with its base centred on the origin.
std::shared_ptr<Mesh> pyramid(float width, float depth, float height, const Color& color = Color::white());
/// A gable roof: a prism with its ridge along X, eaves of `width` along X and `depth` along Z.
std::shared_ptr<Mesh> gableRoof(float width, float depth, float height, const Color& color = Color::white());
}  // namespace shapes

}  // namespace hp::content
