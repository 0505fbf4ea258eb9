/*
 * Gathers tinted, transformed meshes in a list and merges them into one rendered object. The box,
 * cylinder and rod helpers scale shared unit meshes through placement matrices and pass them to
 * add(), so a part costs no new mesh until the merge. build() empties the list, after which the
 * same Scenery can gather another group.
 */
#include "content/places/scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace hp::content {

namespace {
// Unit shapes shared by every part; they never change once made.
const std::shared_ptr<Mesh>& unitBox() {
  static const std::shared_ptr<Mesh> mesh = meshes::box(Vec3(1));
  return mesh;
}
// Makes one mesh per segment count on first request. The clamp to 3..16 also keeps the index
// inside the 17 slots.
std::shared_ptr<Mesh> unitCylinder(int segments) {
  static std::shared_ptr<Mesh> cache[17];
  const int s = std::clamp(segments, 3, 16);
  if (!cache[s]) cache[s] = meshes::cylinder(0.5f, 1.0f, s);
  return cache[s];
}
}  // namespace

// The matrices apply right to left: scale, then rotation, then translation, so the scale acts
// along the part's own axes.
Mat4 placement(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
  return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(quatFromEuler(eulerDegrees)) *
         glm::scale(Mat4(1.0f), scale);
}

void Scenery::add(std::shared_ptr<const Mesh> mesh, const Mat4& transform, const Color& tint) {
  parts_.push_back({std::move(mesh), transform, tint});
}

void Scenery::box(const Vec3& base, const Vec3& size, const Color& color, float yaw) {
  // The inner placement sizes the box and lifts it by half its height; the outer one turns it
  // about the vertical through `base`. Merging the two would put the box's centre on `base`.
  add(unitBox(), placement(base, {0, yaw, 0}) * placement({0, size.y * 0.5f, 0}, Vec3(0), size), color);
}

void Scenery::cylinder(const Vec3& base, float radius, float height, const Color& color, int segments) {
  add(unitCylinder(segments), placement(base + Vec3(0, height * 0.5f, 0), Vec3(0), {radius * 2, height, radius * 2}),
      color);
}

void Scenery::rod(const Vec3& from, const Vec3& to, float radius, const Color& color, int segments) {
  const Vec3 along = to - from;
  const float length = glm::length(along);
  if (length <= 1e-5f) return;
  // The unit cylinder stands along +Y; turn +Y onto the rod.
  const Vec3 dir = along / length;
  const Vec3 axis = glm::cross(axes::up, dir);
  // Rounding can push the dot product slightly past 1, where acos gives NaN, hence the clamp.
  const float angle = std::acos(std::clamp(glm::dot(axes::up, dir), -1.0f, 1.0f));
  // A vertical rod has no usable cross product to normalize. One going up needs no turn and one
  // going down gets a half turn about X. A rod along +X takes the ordinary path: 90 degrees about
  // -Z.
  const Quat turn = glm::length(axis) > 1e-6f
                        ? glm::angleAxis(angle, glm::normalize(axis))
                        : (dir.y > 0 ? Quat(1, 0, 0, 0) : glm::angleAxis(3.14159265f, axes::right));
  const Mat4 m = glm::translate(Mat4(1.0f), (from + to) * 0.5f) * glm::mat4_cast(turn) *
                 glm::scale(Mat4(1.0f), {radius * 2, length, radius * 2});
  add(unitCylinder(segments), m, color);
}

std::size_t Scenery::triangleCount() const {
  std::size_t count = 0;
  for (const auto& part : parts_) count += part.mesh ? part.mesh->triangleCount() : 0;
  return count;
}

GameObject& Scenery::build(Transform& parent, const std::string& name, std::shared_ptr<Material> material,
                           bool castShadows) {
  GameObject& object = GameObject::create(name, &parent);
  std::shared_ptr<Mesh> merged = meshes::merge(parts_);
  merged->setName(name);
  auto& renderer = object.addComponent<MeshRenderer>(std::move(merged), std::move(material));
  renderer.castShadows = castShadows;
  // Without this a second build() would merge the same parts again.
  parts_.clear();
  return object;
}

std::shared_ptr<Material> sceneryMaterial(const std::string& placeName) {
  auto material = std::make_shared<Material>(placeName + "Scenery", Color::white());
  material->smoothness = 0.1f;
  return material;
}

}  // namespace hp::content
