/*
 * Builds a drawn-only model of one place under a given parent. The level name is first reduced to
 * one of three, and that name then picks the colours, pipe shape, ground and props. The ramp gets
 * its own mesh, while ground, copings and props gather in one Scenery and become a single second
 * mesh; both share one material.
 */
#include "content/places/place_miniature.h"

#include "content/places/backdrop.h"
#include "content/places/half_pipe_builder.h"
#include "content/places/place_common.h"
#include "content/places/place_registry.h"
#include "content/places/scenery.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace hp::content {

namespace {

// Draws the coping and the deck rail on both sides as rods along the pipe's full length. The rail
// stands 0.2 inside the deck's outer edge and 1.0 above the lip.
void copings(Scenery& s, const HalfPipeShape& shape, const HalfPipeLook& look) {
  const float half = shape.length * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    const float z = side * shape.lipZ();
    s.rod({-half, shape.lipHeight() + 0.06f, z}, {half, shape.lipHeight() + 0.06f, z}, 0.16f, look.coping, 6);
    const float railZ = side * (shape.lipZ() + shape.deckWidth - 0.2f);
    s.rod({-half, shape.lipHeight() + 1.0f, railZ}, {half, shape.lipHeight() + 1.0f, railZ}, 0.1f, look.rail, 5);
  }
}

void city(Scenery& s) {
  const Color windows = Color::fromRgb(0xffe8a3);
  backdrop::building(s, {13, 0, -7}, {5, 16, 6}, Color::fromRgb(0x8d99ae), windows);
  backdrop::building(s, {13, 0, 1}, {5, 22, 6}, Color::fromRgb(0x4a5568), windows);
  backdrop::building(s, {13, 0, 9}, {5, 12, 5}, Color::fromRgb(0xc2703d), windows);
  backdrop::roundTree(s, {-9, 0, -12}, 4.0f, Color::fromRgb(0x52b788));
  backdrop::roundTree(s, {-9, 0, 12}, 4.0f, Color::fromRgb(0x52b788));
}

void beach(Scenery& s) {
  // Runs from y -0.05 to 0.05, so the water shows just above the ground, whose top is at 0.
  s.box({0, -0.05f, -17}, {30, 0.1f, 6}, Color::fromRgb(0x3aa6d8));  // the sea along one side
  backdrop::palm(s, {9, 0, -10}, 8, 0.3f, Color::fromRgb(0x2d9c5a));
  backdrop::palm(s, {10, 0, 9}, 7, -0.25f, Color::fromRgb(0x2d9c5a));
  backdrop::umbrella(s, {-9, 0, 11}, Color::fromRgb(0xef476f));
}

void snow(Scenery& s) {
  backdrop::mountain(s, {15, 0, 0}, 7, 14, Color::fromRgb(0x6c7a89), Color::fromRgb(0xffffff));
  backdrop::pine(s, {-9, 0, -12}, 6, Color::fromRgb(0x1b4332), true);
  backdrop::pine(s, {-10, 0, 12}, 5, Color::fromRgb(0x1b4332), true);
  backdrop::pine(s, {8, 0, 13}, 7, Color::fromRgb(0x2d6a4f), true);
}

}  // namespace

GameObject& buildPlaceMiniature(Transform& parent, const std::string& levelName) {
  // `||` binds tighter than `?:`, so this keeps either known name and turns anything else into
  // "City". The tests below compare `name`, not `levelName`, and so agree on the fallback.
  const std::string name = levelName == "Beach" || levelName == "Snow" ? levelName : std::string("City");
  const PlaceLook look = name == "Beach" ? beachPlaceLook() : name == "Snow" ? snowPlaceLook() : cityPlaceLook();
  HalfPipeShape shape;
  for (const Place& place : allPlaces()) {
    // The shape comes from the place's own record, so the model follows changes to the real pipe.
    // With no matching record the default shape stays.
    if (place.level.levelName == name) shape = place.pipe;
  }
  GameObject& root = GameObject::create(name + "Miniature", &parent);
  auto material = sceneryMaterial(name + "Miniature");

  GameObject& ramp = GameObject::create("Ramp", &root.transform());
  ramp.addComponent<MeshRenderer>(halfPipeRampMesh(shape, look.pipe), material);

  Scenery s;
  const Color ground = name == "Beach"  ? Color::fromRgb(0xf2dcb0)
                       : name == "Snow" ? Color::fromRgb(0xf1f6fb)
                                        : Color::fromRgb(0x5d6470);
  // The base sits 0.6 down and the box is 0.6 high, which puts the ground's top at y 0, level with
  // the pipe's bottom.
  s.box({2, -0.6f, 0}, {34, 0.6f, 40}, ground);
  copings(s, shape, look.pipe);
  if (name == "City") city(s);
  if (name == "Beach") beach(s);
  if (name == "Snow") snow(s);
  s.build(root.transform(), "Scenery", material);
  return root;
}

}  // namespace hp::content
