/*
 * Collects loose triangles into a Mesh and builds three closed shapes that way. Triangles append
 * to parallel buffers, quads go through the same triangle path, and finish() moves the buffers
 * into a new Mesh. The shape functions use a local writer and pass a rough outward vector with
 * each face, so their corner order need not be worked out by hand.
 */
#include "content/places/mesh_writer.h"

#include <cmath>

namespace hp::content {

void MeshWriter::tri(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& facing, const Color& color) {
  Vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // The cross product's length is twice the triangle's area, so a collapsed triangle is dropped
  // here, before the division could give NaN normals.
  if (len <= 1e-12f) return;
  n /= len;
  // Only the sign counts, so `facing` need not be unit length. A negative sign swaps b and c and
  // turns the normal as well, which keeps winding and lighting in agreement.
  const bool flip = glm::dot(n, facing) < 0;
  if (flip) n = -n;
  const auto base = std::uint32_t(positions_.size());
  for (const Vec3* p : {&a, flip ? &c : &b, flip ? &b : &c}) {
    positions_.push_back(*p);
    normals_.push_back(n);
    colors_.push_back(color);
  }
  indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void MeshWriter::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& facing,
                      const Color& color) {
  tri(a, b, c, facing, color);
  tri(a, c, d, facing, color);
}

std::shared_ptr<Mesh> MeshWriter::finish(std::string name) {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->set(std::move(positions_), std::move(indices_), std::move(normals_), std::move(colors_));
  // A moved-from vector has unspecified contents; clearing it lets the next mesh start again at
  // index 0.
  positions_.clear();
  normals_.clear();
  colors_.clear();
  indices_.clear();
  return mesh;
}

namespace shapes {

namespace {
constexpr float kTau = 6.28318530718f;
}

std::shared_ptr<Mesh> cone(float radius, float height, int segments, const Color& color) {
  MeshWriter w;
  segments = std::max(segments, 3);
  const Vec3 apex{0, height, 0};
  for (int i = 0; i < segments; ++i) {
    const float a0 = kTau * float(i) / float(segments), a1 = kTau * float(i + 1) / float(segments);
    const Vec3 p0{radius * std::cos(a0), 0, radius * std::sin(a0)};
    const Vec3 p1{radius * std::cos(a1), 0, radius * std::sin(a1)};
    const Vec3 mid = (p0 + p1) * 0.5f;
    // Leans outward and up by about the slope's own tilt; the 1e-3 floor keeps a cone of zero
    // height from dividing by zero.
    w.tri(p0, p1, apex, Vec3(mid.x, radius / std::max(height, 1e-3f) * glm::length(mid), mid.z), color);
    w.tri(p0, p1, Vec3(0), -axes::up, color);
  }
  return w.finish("Cone");
}

std::shared_ptr<Mesh> pyramid(float width, float depth, float height, const Color& color) {
  MeshWriter w;
  const float x = width * 0.5f, z = depth * 0.5f;
  const Vec3 apex{0, height, 0};
  const Vec3 c[4] = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
  for (int i = 0; i < 4; ++i) {
    const Vec3& p0 = c[i];
    const Vec3& p1 = c[(i + 1) % 4];
    const Vec3 mid = (p0 + p1) * 0.5f;
    w.tri(p0, p1, apex, Vec3(mid.x, 0.5f, mid.z), color);
  }
  w.quad(c[0], c[1], c[2], c[3], -axes::up, color);
  return w.finish("Pyramid");
}

std::shared_ptr<Mesh> gableRoof(float width, float depth, float height, const Color& color) {
  MeshWriter w;
  const float x = width * 0.5f, z = depth * 0.5f;
  const Vec3 ridge0{-x, height, 0}, ridge1{x, height, 0};
  // This vector is square to the slope: with depth 4 and height 3 the slope runs (0, 3, 2), and
  // (0, 2, -3) gives 6 - 6 = 0.
  w.quad({-x, 0, -z}, {x, 0, -z}, ridge1, ridge0, Vec3(0, z, -height), color);
  w.quad({-x, 0, z}, {x, 0, z}, ridge1, ridge0, Vec3(0, z, height), color);
  w.tri({-x, 0, -z}, {-x, 0, z}, ridge0, -axes::right, color);
  w.tri({x, 0, -z}, {x, 0, z}, ridge1, axes::right, color);
  w.quad({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, -axes::up, color);
  return w.finish("Roof");
}

}  // namespace shapes

}  // namespace hp::content
