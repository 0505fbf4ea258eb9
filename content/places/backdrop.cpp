/*
 * Composes backdrop pieces from boxes, cylinders, rods and a few shared meshes, all appended to
 * the caller's Scenery batch. Spheres, cones and roofs are made once at unit size and kept in
 * function statics; each use stretches them through its placement, so a scale reads directly as a
 * size in the world. Nothing is drawn here: the pieces show once the caller builds its batch.
 * Proportions mostly follow the height or size passed in, while small offsets and thicknesses are
 * fixed.
 */
#include "content/places/backdrop.h"

#include <cmath>

#include "content/places/mesh_writer.h"
#include "engine/render/mesh_builders.h"

namespace hp::content::backdrop {

namespace {
// Factors above 1 brighten and alpha is kept. Channels are not clamped here, so 0.95 at 1.12 gives
// 1.064.
Color shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

const std::shared_ptr<Mesh>& crown() {
  static const std::shared_ptr<Mesh> mesh = meshes::sphere(0.5f, 7, 5);
  return mesh;
}
// Clamping to 3 to 12 keeps the index inside the 13 slots. Each segment count is built on first
// use and shared from then on.
std::shared_ptr<Mesh> coneMesh(int segments) {
  static std::shared_ptr<Mesh> cache[13];
  const int s = std::clamp(segments, 3, 12);
  if (!cache[s]) cache[s] = shapes::cone(0.5f, 1.0f, s);
  return cache[s];
}
const std::shared_ptr<Mesh>& roofMesh() {
  static const std::shared_ptr<Mesh> mesh = shapes::gableRoof(1, 1, 1);
  return mesh;
}
}  // namespace

void building(Scenery& s, const Vec3& base, const Vec3& size, const Color& wall, const Color& windows,
              int floorsPerBand) {
  s.box(base, size, wall);
  const int floors = std::max(1, int(size.y / 3.2f));
  // The inner max keeps the step at 1 or more; a floorsPerBand of 0 would otherwise loop for ever.
  // A height of 10 gives int(3.125) = 3 floors, with bands at 1.1, 4.3 and 7.5 above the base.
  for (int f = 0; f < floors; f += std::max(1, floorsPerBand)) {
    const float y = base.y + 1.1f + float(f) * 3.2f;
    // Only walls lower than 2.4 get here, since one floor is assumed even for them: a band from
    // 1.1 to 2.4 would stick out above the wall.
    if (y + 1.3f > base.y + size.y) break;
    // One band round the floor, a hair proud of every wall.
    s.box({base.x, y, base.z}, {size.x + 0.08f, 1.3f, size.z + 0.08f}, windows);
  }
  s.box({base.x, base.y + size.y, base.z}, {size.x + 0.3f, 0.5f, size.z + 0.3f}, shade(wall, 0.8f));
}

void roundTree(Scenery& s, const Vec3& base, float height, const Color& leaves) {
  s.cylinder(base, 0.15f * height / 4, height * 0.5f, Color::fromRgb(0x6b4f3a), 5);
  // Spans 0.405 to 0.955 of the height, so it swallows the top of the trunk, which ends at 0.5.
  // The smaller ball above takes the tree to 1.06 of the height.
  s.add(crown(), placement(base + Vec3(0, height * 0.68f, 0), Vec3(0), Vec3(height * 0.55f)), leaves);
  s.add(crown(), placement(base + Vec3(0.2f, height * 0.88f, 0.1f), Vec3(0, 30, 0), Vec3(height * 0.36f)),
        shade(leaves, 1.12f));
}

void pine(Scenery& s, const Vec3& base, float height, const Color& needles, bool snowy) {
  s.cylinder(base, 0.12f * height / 4, height * 0.3f, Color::fromRgb(0x5a3e2b), 5);
  // Each cone starts inside the one below. At height 10 they span 2.2 to 6.4, 4.4 to 8.6 and 6.6
  // to 10.8, so the tip passes the nominal height.
  for (int i = 0; i < 3; ++i) {
    const float y = height * (0.22f + 0.22f * float(i));
    const float r = height * (0.3f - 0.07f * float(i));
    const float h = height * 0.42f;
    s.add(coneMesh(6), placement(base + Vec3(0, y, 0), {0, 20.0f * float(i), 0}, {r * 2, h, r * 2}),
          shade(needles, 1.0f + 0.08f * float(i)));
    if (snowy) {
      // At 0.55 of its height the green cone has narrowed to 0.45 r; the snow starts there at
      // 0.475 r and ends at 1.01 h, just outside it.
      s.add(coneMesh(7),
            placement(base + Vec3(0, y + h * 0.55f, 0), {0, 20.0f * float(i), 0}, {r * 0.95f, h * 0.46f, r * 0.95f}),
            Color::fromRgb(0xf4f8fc));
    }
  }
}

void palm(Scenery& s, const Vec3& base, float height, float lean, const Color& fronds) {
  const Color bark = Color::fromRgb(0x9c7a54);
  Vec3 at = base;
  const int pieces = 5;
  for (int i = 0; i < pieces; ++i) {
    const float t = float(i + 1) / float(pieces);
    // Squaring t keeps the foot upright and bends the top: a lean of 1.5 gives x offsets of 0.06,
    // 0.24, 0.54, 0.96 and 1.5. Each rod starts where the last ended, and the final point carries
    // the fronds.
    const Vec3 next = base + Vec3(lean * t * t, height * t, 0);
    s.rod(at, next, 0.2f - 0.02f * float(i), i % 2 ? bark : shade(bark, 0.85f), 6);
    at = next;
  }
  for (int k = 0; k < 6; ++k) {
    const float yaw = 60.0f * float(k) + 15.0f;
    // A pitch of 100 degrees lays the cone flat and 10 degrees further, so the frond droops.
    s.add(coneMesh(4), placement(at, {100, yaw, 0}, {0.7f, height * 0.45f, 0.18f}),
          k % 2 ? fronds : shade(fronds, 1.15f));
  }
  s.add(crown(), placement(at + Vec3(0, -0.2f, 0), Vec3(0), Vec3(0.5f)), Color::fromRgb(0x6b4f2a));
}

void streetLamp(Scenery& s, const Vec3& base, const Color& pole, const Color& lamp) {
  s.cylinder(base, 0.08f, 4.5f, pole, 6);
  s.rod(base + Vec3(0, 4.4f, 0), base + Vec3(0, 4.6f, -1.0f), 0.06f, pole, 5);
  s.box(base + Vec3(0, 4.35f, -1.1f), {0.35f, 0.25f, 0.55f}, lamp);
}

void car(Scenery& s, const Vec3& base, float yaw, const Color& body) {
  s.box(base + Vec3(0, 0.3f, 0), {1.8f, 0.7f, 4.0f}, body, yaw);
  const Quat turn = quatFromEuler({0, yaw, 0});
  // The yaw given to a box turns it about its own middle only, so off-centre parts need their
  // offset turned as well. The body above sits on the axis and does not.
  s.box(base + turn * Vec3(0, 1.0f, -0.2f), {1.6f, 0.6f, 2.1f}, Color::fromRgb(0x2b3a4a), yaw);
  for (float x : {-0.85f, 0.85f}) {
    for (float z : {-1.3f, 1.3f}) {
      s.box(base + turn * Vec3(x, 0, z), {0.25f, 0.6f, 0.6f}, Color::fromRgb(0x1a1a1a), yaw);
    }
  }
}

void umbrella(Scenery& s, const Vec3& base, const Color& canopy) {
  s.cylinder(base, 0.04f, 2.3f, Color::fromRgb(0xf0f0f0), 5);
  s.add(coneMesh(8), placement(base + Vec3(0, 1.9f, 0), Vec3(0), {2.6f, 0.6f, 2.6f}), canopy);
}

void hut(Scenery& s, const Vec3& base, const Vec3& size, const Color& wall, const Color& roof, float yaw) {
  s.box(base, size, wall, yaw);
  const Quat turn = quatFromEuler({0, yaw, 0});
  s.add(roofMesh(),
        placement(base + turn * Vec3(0, size.y, 0), {0, yaw, 0}, {size.x + 0.6f, size.y * 0.5f, size.z + 0.6f}), roof);
}

void mountain(Scenery& s, const Vec3& base, float radius, float height, const Color& rock, const Color& snow) {
  s.add(coneMesh(9), placement(base, Vec3(0, radius * 7, 0), {radius * 2, height, radius * 2}), rock);
  // The rock has narrowed to 0.4 of its radius at this height and the cap starts at 0.42 with the
  // same slope. Segments and yaw must match the rock's, or its edges would cut through the snow.
  s.add(coneMesh(9),
        placement(base + Vec3(0, height * 0.6f, 0), Vec3(0, radius * 7, 0),
                  {radius * 0.84f, height * 0.42f, radius * 0.84f}),
        snow);
}

void bench(Scenery& s, const Vec3& base, const Color& wood) {
  s.box(base + Vec3(0, 0.4f, 0), {0.5f, 0.08f, 1.8f}, wood);
  s.box(base + Vec3(0.22f, 0.5f, 0), {0.06f, 0.5f, 1.8f}, wood);
  for (float z : {-0.75f, 0.75f}) s.box(base + Vec3(0, 0, z), {0.45f, 0.4f, 0.08f}, Color::fromRgb(0x333333));
}

}  // namespace hp::content::backdrop
