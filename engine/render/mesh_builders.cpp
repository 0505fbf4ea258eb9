/*
 * Builds flat-shaded meshes by turning shapes into triangles with their own vertices. The solids,
 * the plane and the extrusion feed corners to a local FlatWriter, whose finish() passes the
 * collected arrays to Mesh::set(). Box, cylinder, sphere and capsule let the writer pick the
 * winding from the shape's centre, while plane and extrude must pass corners in the right order
 * themselves. merge() works without the writer: it copies finished meshes into one, transforming
 * vertices and normals and tinting colours as it goes.
 */
#include "engine/render/mesh_builders.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"

namespace hp::meshes {

namespace {

constexpr float kTau = 6.28318530718f;

// Emits flat triangles with their own vertices; the front normal is (b - a) x (c - a).
class FlatWriter {
 public:
  // The cross product gives the normal's direction and, by its length, twice the triangle's area,
  // so one test drops triangles too small to have a usable normal.
  void tri(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    if (len <= 1e-12f) return;  // collapsed corner, e.g. at a sphere's pole
    // Taken before the pushes: with 6 vertices already stored, the new triangle gets indices 6, 7
    // and 8.
    const auto base = std::uint32_t(positions.size());
    for (const Vec3* p : {&a, &b, &c}) {
      positions.push_back(*p);
      normals.push_back(n / len);
    }
    indices.insert(indices.end(), {base, base + 1, base + 2});
  }
  void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    tri(a, b, c);
    tri(a, c, d);
  }
  // For convex solids around `center`: wind each face so its front looks away from the centre.
  void outwardTri(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& center) {
    const Vec3 n = glm::cross(b - a, c - a);
    // A negative dot product means the normal points from the face's middle back towards the
    // centre, so two corners are swapped. This works only while the centre lies inside the solid.
    if (glm::dot(n, (a + b + c) / 3.0f - center) < 0) {
      tri(a, c, b);
    } else {
      tri(a, b, c);
    }
  }
  void outwardQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& center) {
    // Each half is wound on its own and both share the a-c diagonal, so the corners must come in
    // order around the face.
    outwardTri(a, b, c, center);
    outwardTri(a, c, d, center);
  }
  std::shared_ptr<Mesh> finish(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->set(std::move(positions), std::move(indices), std::move(normals));
    return mesh;
  }

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<std::uint32_t> indices;
};

int atLeast(int value, int minimum, const char* what) {
  if (value >= minimum) return value;
  Debug::warning(std::string("Mesh builder: ") + what + " of " + std::to_string(value) + " raised to " +
                 std::to_string(minimum));
  return minimum;
}

Vec3 ringPoint(float radius, float latitude, float longitude, float yShift) {
  return {radius * std::cos(latitude) * std::cos(longitude), radius * std::sin(latitude) + yShift,
          radius * std::cos(latitude) * std::sin(longitude)};
}

}  // namespace

std::shared_ptr<Mesh> box(const Vec3& size) {
  const Vec3 h = glm::abs(size) * 0.5f;
  FlatWriter w;
  const Vec3 c[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                     {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  // Each row goes around a face's edge rather than across it, as outwardQuad needs; the direction
  // does not matter, because the winding is settled there.
  const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 5, 6, 2}, {0, 1, 5, 4}, {3, 2, 6, 7}};
  for (const auto& f : faces) w.outwardQuad(c[f[0]], c[f[1]], c[f[2]], c[f[3]], Vec3(0));
  return w.finish("Box");
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments) {
  segments = atLeast(segments, 3, "cylinder segments");
  const float r = std::fabs(radius);
  const float hy = std::fabs(height) * 0.5f;
  FlatWriter w;
  for (int i = 0; i < segments; ++i) {
    // With 12 segments each slice covers 30 degrees, and i + 1 closes the last slice at a full
    // turn.
    const float a0 = kTau * float(i) / float(segments);
    const float a1 = kTau * float(i + 1) / float(segments);
    const Vec3 p0{r * std::cos(a0), 0, r * std::sin(a0)};
    const Vec3 p1{r * std::cos(a1), 0, r * std::sin(a1)};
    const Vec3 lo{0, -hy, 0};
    const Vec3 hi{0, hy, 0};
    w.outwardQuad(p0 + lo, p1 + lo, p1 + hi, p0 + hi, Vec3(0));
    w.outwardTri(hi, p0 + hi, p1 + hi, Vec3(0));
    w.outwardTri(lo, p0 + lo, p1 + lo, Vec3(0));
  }
  return w.finish("Cylinder");
}

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings) {
  segments = atLeast(segments, 3, "sphere segments");
  rings = atLeast(rings, 2, "sphere rings");
  const float r = std::fabs(radius);
  FlatWriter w;
  for (int i = 0; i < rings; ++i) {
    // With 8 rings each band is 22.5 degrees high, the first running from -90 to -67.5.
    const float t0 = -kTau / 4 + kTau / 2 * float(i) / float(rings);
    const float t1 = -kTau / 4 + kTau / 2 * float(i + 1) / float(rings);
    for (int j = 0; j < segments; ++j) {
      const float p0 = kTau * float(j) / float(segments);
      const float p1 = kTau * float(j + 1) / float(segments);
      w.outwardQuad(ringPoint(r, t0, p0, 0), ringPoint(r, t0, p1, 0), ringPoint(r, t1, p1, 0), ringPoint(r, t1, p0, 0),
                    Vec3(0));
    }
  }
  return w.finish("Sphere");
}

std::shared_ptr<Mesh> capsule(float radius, float height, int segments, int rings) {
  segments = atLeast(segments, 3, "capsule segments");
  rings = atLeast(rings, 1, "capsule rings");
  const float r = std::fabs(radius);
  // With radius 0.5 and height 2 this is 0.5; a height below twice the radius gives 0, which
  // leaves a plain sphere.
  const float half = std::max(std::fabs(height) * 0.5f - r, 0.0f);  // half the straight part
  FlatWriter w;
  // Latitude bands from the bottom pole to the top one; the equator band is the straight part.
  std::vector<std::pair<float, float>> bands;  // (latitude, y shift)
  // With 4 rings the two loops store 10 entries, so 9 bands: 4 for the bottom cap, 1 straight and
  // 4 for the top.
  for (int i = 0; i <= rings; ++i) bands.push_back({-kTau / 4 + kTau / 4 * float(i) / float(rings), -half});
  for (int i = 0; i <= rings; ++i) bands.push_back({kTau / 4 * float(i) / float(rings), half});
  for (std::size_t b = 0; b + 1 < bands.size(); ++b) {
    const auto [t0, y0] = bands[b];
    const auto [t1, y1] = bands[b + 1];
    if (t0 == t1 && y0 == y1) continue;
    for (int j = 0; j < segments; ++j) {
      const float p0 = kTau * float(j) / float(segments);
      const float p1 = kTau * float(j + 1) / float(segments);
      w.outwardQuad(ringPoint(r, t0, p0, y0), ringPoint(r, t0, p1, y0), ringPoint(r, t1, p1, y1),
                    ringPoint(r, t1, p0, y1), Vec3(0));
    }
  }
  return w.finish("Capsule");
}

std::shared_ptr<Mesh> plane(float width, float depth, int cellsX, int cellsZ) {
  cellsX = atLeast(cellsX, 1, "plane cells");
  cellsZ = atLeast(cellsZ, 1, "plane cells");
  const float w0 = -std::fabs(width) * 0.5f;
  const float d0 = -std::fabs(depth) * 0.5f;
  const float dx = std::fabs(width) / float(cellsX);
  const float dz = std::fabs(depth) / float(cellsZ);
  FlatWriter w;
  for (int i = 0; i < cellsX; ++i) {
    for (int k = 0; k < cellsZ; ++k) {
      // Width 10 in 4 cells starts at -5 and steps by 2.5, giving x0 of -5, -2.5, 0 and 2.5.
      const float x0 = w0 + dx * float(i), x1 = x0 + dx;
      const float z0 = d0 + dz * float(k), z1 = z0 + dz;
      w.quad({x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0});  // front faces +Y
    }
  }
  return w.finish("Plane");
}

std::shared_ptr<Mesh> extrude(const std::vector<Vec2>& profile, const std::vector<Vec3>& path, bool closed,
                              const Vec3& up) {
  if (profile.size() < 2 || path.size() < 2) {
    Debug::warning("Mesh builder: an extrusion needs at least two profile points and two path points; got " +
                   std::to_string(profile.size()) + " and " + std::to_string(path.size()));
    return std::make_shared<Mesh>("Extrusion");
  }
  // One frame per path point; inner points use the mean of their two segment directions.
  struct Frame {
    Vec3 origin, right, up;
  };
  std::vector<Frame> frames;
  Vec3 lastRight = axes::right;
  for (std::size_t k = 0; k < path.size(); ++k) {
    const Vec3 before = k > 0 ? path[k] - path[k - 1] : Vec3(0);
    const Vec3 after = k + 1 < path.size() ? path[k + 1] - path[k] : Vec3(0);
    // Unit directions are added so that a long segment does not outweigh a short one; an end point
    // has just one of them.
    Vec3 tangent = (glm::length(before) > 0 ? glm::normalize(before) : Vec3(0)) +
                   (glm::length(after) > 0 ? glm::normalize(after) : Vec3(0));
    Vec3 right = glm::length(tangent) > 1e-6f ? glm::cross(up, tangent) : Vec3(0);
    // Straight up the reference axis, or a repeated point: keep the previous side direction.
    right = glm::length(right) > 1e-6f ? glm::normalize(right) : lastRight;
    // When the path doubles back the two directions cancel, so a forward direction is rebuilt from
    // the kept side; normalising a zero tangent below would give no usable frame.
    if (glm::length(tangent) <= 1e-6f) tangent = glm::cross(right, up);
    lastRight = right;
    // With up +Y and a path along +Z, right is +X and the frame's up is +Y; on a slope it tilts to
    // stay at right angles to the path.
    frames.push_back({path[k], right, glm::normalize(glm::cross(glm::normalize(tangent), right))});
  }
  auto at = [&](std::size_t k, std::size_t i) {
    return frames[k].origin + frames[k].right * profile[i].x + frames[k].up * profile[i].y;
  };
  FlatWriter w;
  const std::size_t edges = closed ? profile.size() : profile.size() - 1;
  for (std::size_t k = 0; k + 1 < frames.size(); ++k) {
    for (std::size_t i = 0; i < edges; ++i) {
      // The modulo matters only for a closed profile: with 4 points, edge 3 joins point 3 to point
      // 0.
      const std::size_t j = (i + 1) % profile.size();
      // Fronts face the left of the profile's direction of travel: a profile running +x faces up.
      w.quad(at(k, i), at(k + 1, i), at(k + 1, j), at(k, j));
    }
  }
  return w.finish("Extrusion");
}

std::shared_ptr<Mesh> merge(const std::vector<MeshPart>& parts) {
  std::vector<Vec3> positions, normals;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;
  bool anyColor = false;
  // Mesh::set() takes one colour per vertex or none at all, so a single coloured or tinted part
  // makes the other parts write colours too, white where they have none.
  for (const auto& part : parts) {
    if (part.mesh && (!part.mesh->colors().empty() || part.tint != Color::white())) anyColor = true;
  }
  for (const auto& part : parts) {
    if (!part.mesh) continue;
    const Mesh& m = *part.mesh;
    const auto base = std::uint32_t(positions.size());
    // The inverse transpose keeps normals at right angles to their faces under uneven scale, where
    // the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
    const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0;
    for (std::size_t v = 0; v < m.vertexCount(); ++v) {
      positions.push_back(Vec3(part.transform * Vec4(m.positions()[v], 1.0f)));
      const Vec3 n = normalMatrix * m.normals()[v];
      normals.push_back(glm::length(n) > 0 ? glm::normalize(n) : n);
      if (anyColor) {
        const Color c = m.colors().empty() ? Color::white() : m.colors()[v];
        colors.push_back({c.r * part.tint.r, c.g * part.tint.g, c.b * part.tint.b, c.a * part.tint.a});
      }
    }
    for (std::size_t t = 0; t + 2 < m.indices().size(); t += 3) {
      // A mirroring placement flips the winding; swap two corners to keep the fronts outside.
      const std::uint32_t a = m.indices()[t], b = m.indices()[t + 1], c = m.indices()[t + 2];
      // base moves the part's indices past the earlier vertices: with base 24, triangle 0, 1, 2
      // becomes 24, 25, 26, or 24, 26, 25 when mirrored.
      indices.insert(indices.end(), {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
    }
  }
  auto mesh = std::make_shared<Mesh>("Merged");
  mesh->set(std::move(positions), std::move(indices), std::move(normals), std::move(colors));
  return mesh;
}

}  // namespace hp::meshes
