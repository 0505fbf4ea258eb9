/*
 * Turns a HalfPipeShape into scene objects: the drawn ramp, its collider, the trim and the track.
 * Drawing and physics both start from surfaceProfile, so what is seen and what is hit stay in
 * step. Everything hangs under one HalfPipe object, and the track's points become children that
 * the spline reads once they are all in place.
 */
#include "content/places/half_pipe_builder.h"

#include <cstdint>
#include <vector>

#include "content/places/mesh_writer.h"
#include "content/places/scenery.h"
#include "engine/core/game_object.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"

namespace hp::content {

namespace {

std::shared_ptr<Mesh> buildRampMesh(const HalfPipeShape& shape, const HalfPipeLook& look) {
  MeshWriter w;
  const std::vector<Vec2> profile = shape.surfaceProfile();
  const float x0 = -shape.length * 0.5f, x1 = shape.length * 0.5f;
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const Vec2 a = profile[i], b = profile[i + 1];
    const Vec2 along = b - a;
    // This is the segment turned a quarter towards the rider. A flat step (3, 0) gives (0, 3, 0),
    // while a climb on the second ramp gets a negative z, back towards the middle. It is not unit
    // length.
    const Vec3 up{0, along.x, -along.y};  // the riding side of a profile running +z
    // Both ends must lie on the ground, so the first face of a transition already counts as riding
    // surface. The small tolerances here and for the deck absorb rounding in the computed heights.
    const bool flat = a.y < 1e-4f && b.y < 1e-4f;
    const bool deck = a.y >= shape.lipHeight() - 1e-4f && b.y >= shape.lipHeight() - 1e-4f;
    const Color surface = flat ? look.bottom : deck ? look.sides : look.surface;
    // Faces alternate a touch in tone so the curve of the transitions reads even head-on.
    const Color tone = (i % 2 == 0) ? surface : lerp(surface, Color::white(), 0.06f);
    w.quad({x0, a.y, a.x}, {x1, a.y, a.x}, {x1, b.y, b.x}, {x0, b.y, b.x}, up, tone);
    // The ends of the pipe: the cross-section, filled down to the ground.
    for (float x : {x0, x1}) {
      w.quad({x, 0, a.x}, {x, a.y, a.x}, {x, b.y, b.x}, {x, 0, b.x}, {x < 0 ? -1.0f : 1.0f, 0, 0}, look.sides);
    }
  }
  // The outer walls under the decks.
  for (const Vec2& edge : {profile.front(), profile.back()}) {
    // Profile points are (z, y), so x holds the z position.
    const float z = edge.x;
    w.quad({x0, 0, z}, {x1, 0, z}, {x1, edge.y, z}, {x0, edge.y, z}, {0, 0, z < 0 ? -1.0f : 1.0f}, look.sides);
  }
  return w.finish("HalfPipe");
}

/// The riding surface and decks as one indexed triangle list, for the physics.
void colliderMesh(const HalfPipeShape& shape, std::vector<Vec3>& positions, std::vector<std::uint32_t>& indices) {
  const std::vector<Vec2> profile = shape.surfaceProfile();
  const float x0 = -shape.length * 0.5f, x1 = shape.length * 0.5f;
  for (const Vec2& p : profile) {
    positions.push_back({x0, p.y, p.x});
    positions.push_back({x1, p.y, p.x});
  }
  for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
    // Point i owns vertices 2i at x0 and 2i + 1 at x1, so i = 1 joins 2 and 3 to 4 and 5. Both
    // triangles wind so that their right-hand normal points to the riding side; swapping two
    // indices would flip one.
    const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    indices.insert(indices.end(), {a, c, b, b, c, d});
  }
}

void addRailsAndCopings(Scenery& scenery, const HalfPipeShape& shape, const HalfPipeLook& look) {
  const float half = shape.length * 0.5f;
  const float lipY = shape.lipHeight();
  for (float side : {-1.0f, 1.0f}) {
    const float lipZ = side * shape.lipZ();
    scenery.rod({-half, lipY + 0.06f, lipZ}, {half, lipY + 0.06f, lipZ}, 0.12f, look.coping, 8);
    const float railZ = side * (shape.lipZ() + shape.deckWidth - 0.15f);
    // With the default length the posts are 13.4 / 4 = 3.35 apart, five from -6.7 to 6.7. The
    // limit lies 0.01 past the last post, so rounding in the repeated sums does not drop it.
    for (float x = -half + 0.3f; x <= half - 0.29f; x += (shape.length - 0.6f) / 4.0f) {
      scenery.rod({x, lipY, railZ}, {x, lipY + 1.0f, railZ}, 0.05f, look.rail, 5);
    }
    scenery.rod({-half + 0.3f, lipY + 1.0f, railZ}, {half - 0.3f, lipY + 1.0f, railZ}, 0.06f, look.rail, 6);
    scenery.rod({-half + 0.3f, lipY + 0.5f, railZ}, {half - 0.3f, lipY + 0.5f, railZ}, 0.04f, look.rail, 5);
  }
}

}  // namespace

std::shared_ptr<Mesh> halfPipeRampMesh(const HalfPipeShape& shape, const HalfPipeLook& look) {
  return buildRampMesh(shape, look);
}

BuiltHalfPipe buildHalfPipe(Transform& parent, const HalfPipeShape& shape, const HalfPipeLook& look,
                            std::shared_ptr<Material> material) {
  BuiltHalfPipe built;
  GameObject& pipe = GameObject::create("HalfPipe", &parent);
  built.object = &pipe;

  GameObject& ramp = GameObject::create("Ramp", &pipe.transform());
  ramp.addComponent<MeshRenderer>(buildRampMesh(shape, look), material);
  std::vector<Vec3> positions;
  std::vector<std::uint32_t> indices;
  colliderMesh(shape, positions, indices);
  // The collider takes over both lists, so they are empty or unspecified after this.
  ramp.addComponent<MeshCollider>(std::move(positions), std::move(indices));

  Scenery trim;
  addRailsAndCopings(trim, shape, look);
  trim.build(pipe.transform(), "Copings", material);

  GameObject& track = GameObject::create("Track", &pipe.transform());
  for (const TrackPoint& point : shape.trackPoints()) {
    GameObject& marker = GameObject::create(point.name, &track.transform());
    marker.transform().setLocalPosition(point.position);
    // Plain points only shape the curve; the marker component is what carries a role.
    if (point.role != TrackRole::None) marker.addComponent<TrackMarker>().role = point.role;
  }
  built.track = &track.addComponent<Spline>();
  // This has to follow the loop, since the children are the control points. Their order is the
  // order of trackPoints, and another child under the track would risk becoming a point too.
  built.track->useChildrenAsControlPoints();
  return built;
}

}  // namespace hp::content
