/*
 * Describes the beach level and supplies the function that builds it. beachPlace wraps buildBeach
 * in a Template; when that runs, beginPlace makes the root and the shared material, and the
 * helpers hang shore, beach front, lifeguard hut, sea traffic and crowd under that root. Still
 * scenery is gathered in a Scenery batch and built once per group, while moving things get a batch
 * of their own modelled round the origin and a path to follow. The pipe lies round the origin, the
 * sea towards +X. Random placement uses fixed seeds, so the numbers drawn repeat from build to
 * build.
 */
#include "content/places/backdrop.h"
#include "content/places/height_tables.h"
#include "content/places/mesh_writer.h"
#include "content/places/place_common.h"
#include "content/places/places.h"
#include "content/places/stage_props.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace hp::content {

namespace {

PlaceLook beachLook() {
  PlaceLook look;
  look.skyTop = Color::fromRgb(0x4b2c83);
  look.skyHorizon = Color::fromRgb(0xffa566);
  look.ambient = Color::fromRgb(0x8a6f86);
  look.sunColor = Color::fromRgb(0xffc48a);
  look.sunIntensity = 1.15f;
  look.sunPitch = 30;
  look.sunYaw = 75;
  look.shadowStrength = 0.55f;
  look.pipe.surface = Color::fromRgb(0x48bfe3);
  look.pipe.bottom = Color::fromRgb(0x3aa7cf);
  look.pipe.sides = Color::fromRgb(0x16536e);
  look.pipe.coping = Color::fromRgb(0xf8f9fa);
  look.pipe.rail = Color::fromRgb(0xff6b6b);
  return look;
}

// The flat layers overlap, and their tops decide which one shows: sea at -0.02, shallows and the
// far streaks at -0.01, foam at 0. Shallows span x 21 to 27 while the sea begins at 22, so equal
// heights would flicker where they meet. Keep these steps when changing a thickness.
void buildShore(Transform& root, std::shared_ptr<Material> material) {
  Scenery s;
  s.box({97, -0.06f, 0}, {150, 0.04f, 260}, Color::fromRgb(0x1b8bb5));  // the sea, out to the horizon
  s.box({24, -0.05f, 0}, {6, 0.04f, 260}, Color::fromRgb(0x48cae4));    // shallows
  for (float z = -90; z < 90; z += 14) s.box({21.5f, -0.03f, z}, {0.6f, 0.03f, 8}, Color::fromRgb(0xf1faee));
  for (float z = -70; z < 70; z += 23) s.box({40, -0.04f, z + 8}, {0.4f, 0.03f, 6}, Color::fromRgb(0xcaf0f8));
  // An island and its palms far out.
  s.add(meshes::sphere(0.5f, 9, 5), placement({110, -3, 40}, Vec3(0), {40, 10, 26}), Color::fromRgb(0x6a994e));
  // The island is a flattened ball whose top reaches only y 2. Both palms start slightly inside
  // its dome, so no gap shows under the trunks on the slope.
  backdrop::palm(s, {106, 1.5f, 38}, 7, 1.5f, Color::fromRgb(0x2d6a4f));
  backdrop::palm(s, {113, 1.2f, 44}, 6, -1.2f, Color::fromRgb(0x2d6a4f));
  s.build(root, "Shore", material, false);

  // The setting sun, bright on its own.
  GameObject& sun = GameObject::create("SunDisc", &root);
  // With radius 9 and its centre at y 5, the disc reaches down to -4 and its lower part is hidden
  // by the sea, whose far edge is at x 172. It casts no shadow, as a ball this large could
  // otherwise darken the scene.
  sun.transform().setLocalPosition({190, 5, -70});
  auto glow = std::make_shared<Material>("BeachSunDisc", Color::fromRgb(0xffd6a0), Color::fromRgb(0xffb36b));
  auto& disc = sun.addComponent<MeshRenderer>(meshes::sphere(9, 12, 8), glow);
  disc.castShadows = false;
  disc.receiveShadows = false;
}

void buildBeachFront(Transform& root, std::shared_ptr<Material> material) {
  Scenery s;
  const unsigned huts[] = {0xef476f, 0x06d6a0, 0xffd166, 0x118ab2, 0xf78c6b};
  for (int i = 0; i < 5; ++i) {
    // From the third hut on, 16 is added to leave an opening in the row: the centres are -52, -39,
    // -10, 3 and 16, so the second and third stand 29 apart and not 13.
    const float z = -52.0f + 13.0f * float(i) + (i >= 2 ? 16.0f : 0.0f);
    backdrop::hut(s, {13, 0, z}, {4, 3, 4}, Color::fromRgb(huts[i]), Color::fromRgb(0xf8f9fa));
  }
  // Every palm draws an x, a height and a lean from this one sequence, so adding a draw or a palm
  // changes all those after it.
  Rng rng(11);
  for (float z : {-44.0f, -30.0f, -18.0f, 18.0f, 32.0f, 46.0f}) {
    backdrop::palm(s, {rng.range(15.5f, 19.0f), 0, z}, rng.range(6.5f, 9.0f), rng.range(-2.0f, 2.0f),
                   Color::fromRgb(0x2d6a4f));
  }
  const unsigned canopies[] = {0xff595e, 0xffca3a, 0x8ac926, 0x1982c4, 0x6a4c93};
  for (int i = 0; i < 5; ++i) backdrop::umbrella(s, {19.5f, 0, -26.0f + 13.0f * float(i)}, Color::fromRgb(canopies[i]));
  // Towels and a cooler under the umbrellas.
  for (int i = 0; i < 5; ++i) {
    // Shifting the colour index by 2 keeps a towel from matching its own umbrella: umbrella 0 has
    // colour 0 and its towel colour 2, and the last pair has 4 and 1.
    s.box({19.0f, -0.01f, -24.5f + 13.0f * float(i)}, {1.0f, 0.03f, 2.0f}, Color::fromRgb(canopies[(i + 2) % 5]));
  }
  // The sand before the pipe: damp patches, a beach ball and a surfboard stuck upright.
  for (const Vec3& at : {Vec3(-16, -0.05f, -8), Vec3(-22, -0.05f, 5), Vec3(-12, -0.05f, 10)}) {
    // A ball squashed to 0.1 high and centred at -0.05 tops out at exactly 0, leaving a thin
    // stain. The yaw comes from z, here -80, 50 and 100 degrees, so the three do not line up.
    s.add(meshes::sphere(0.5f, 8, 3), placement(at, Vec3(0, at.z * 10, 0), {6, 0.1f, 3.5f}), Color::fromRgb(0xd9b98a));
  }
  s.add(meshes::sphere(0.35f, 8, 6), placement({-13, 0.33f, -11}), Color::fromRgb(0xff595e));
  // The board is 2.4 tall with its middle at 1.1, so the lower end goes about 0.1 below zero and
  // looks planted. The 8 degree roll keeps it from standing dead straight.
  s.add(meshes::sphere(0.5f, 8, 5), placement({-11.5f, 1.1f, 13}, Vec3(0, 0, 8), {0.7f, 2.4f, 0.12f}),
        Color::fromRgb(0x00b4d8));
  // Dunes framing the sides.
  for (float side : {-1.0f, 1.0f}) {
    s.add(meshes::sphere(0.5f, 9, 5), placement({-4, -2, side * 52}, Vec3(0), {30, 9, 26}), Color::fromRgb(0xd4a373));
    // The base at y 2 is just under the dune's surface at this spot, about 2.1. A palm's lean runs
    // along X only, so multiplying by side bends the two in opposite X directions, not towards or
    // away from the pipe.
    backdrop::palm(s, {-6, 2, side * 47}, 8, 1.8f * side, Color::fromRgb(0x40916c));
  }
  s.build(root, "BeachFront", material);
}

void buildLifeguardHut(Transform& root, std::shared_ptr<Material> material) {
  Scenery s;
  backdrop::hut(s, {12, 0, 22}, {5, 3.2f, 6}, Color::fromRgb(0xe63946), Color::fromRgb(0xf1faee));
  // The hut's front wall is at z 22 - 3 = 19. This dark panel spans 18.89 to 19.01, so it stands
  // slightly proud of the wall and reads as an opening without one being cut.
  s.box({12, 0, 18.95f}, {1.6f, 2.4f, 0.12f}, Color::fromRgb(0x3a2e39));
  s.box({12, 3.4f, 18.7f}, {2.4f, 0.6f, 0.1f}, Color::fromRgb(0xffd166));  // sign
  s.build(root, "LifeguardHut", material);
  buildDoorway(root, "HutDoorway", {12, 0, 18.9f}, {1.3f, 2.3f, 0.8f}, 0, Color::fromRgb(0xf1faee), material);

  Scenery cart;
  cart.box({0, 0.3f, 0}, {1.0f, 0.5f, 1.0f}, Color::fromRgb(0x8ecae6));
  cart.box({0, 0.8f, 0}, {0.9f, 0.35f, 0.9f}, Color::fromRgb(0xffffff));  // an ice box
  for (float x : {-0.45f, 0.45f}) cart.box({x, 0, 0}, {0.1f, 0.36f, 0.36f}, Color::fromRgb(0x222222));
  cart.rod({0, 0.6f, 0.5f}, {0, 1.1f, 0.9f}, 0.03f, Color::fromRgb(0x555555), 4);
  MoverSettings rolling;
  rolling.speed = 1.4f;
  rolling.solid = true;
  rolling.solidSize = {1.0f, 1.2f, 1.0f};
  // The path enters at the doorway, z 18.9, and its last point is the middle of the hut, so the
  // cart vanishes indoors. If the hut moves, the door panel, sign, doorway and these points must
  // move with it.
  buildMover(root, "IceCart", {{8, 0, 11}, {12, 0, 15.5f}, {12, 0, 18.9f}, {12, 0, 22}}, cart, material, rolling);
}

void buildSea(Transform& root, std::shared_ptr<Material> material) {
  Scenery boat;
  boat.box({0, 0, 0}, {2.2f, 0.8f, 6}, Color::fromRgb(0xf8f9fa));
  boat.box({0, 0.8f, 0.3f}, {1.8f, 0.1f, 4.8f}, Color::fromRgb(0xb08968));
  boat.rod({0, 0.8f, 0.4f}, {0, 8, 0.4f}, 0.08f, Color::fromRgb(0xdddddd), 5);
  // The sail is 3.2 deep, so moving it 1.6 past the mast's z of 0.4 brings its edge to the mast.
  // It tops out at 1.3 + 6.5 = 7.8, just below the masthead at 8.
  boat.add(shapes::pyramid(0.1f, 3.2f, 6.5f), placement({0, 1.3f, 0.4f + 1.6f}), Color::fromRgb(0xff006e));
  MoverSettings sail;
  sail.speed = 1.8f;
  sail.reachDistance = 0.6f;
  sail.rotationSpeed = 0.4f;
  // At y -0.1 the hull's bottom lies 0.08 under the sea's surface, so the boat sits in the water
  // and not on it.
  buildMover(root, "Sailboat", {{60, -0.1f, -55}, {64, -0.1f, 0}, {60, -0.1f, 55}}, boat, material, sail);

  Scenery gull;
  gull.box({0, 0, 0}, {0.3f, 0.25f, 0.7f}, Color::fromRgb(0xffffff));
  gull.box({0, 0.1f, 0}, {1.6f, 0.04f, 0.3f}, Color::fromRgb(0xdee2e6));
  gull.box({0, 0.05f, 0.4f}, {0.1f, 0.08f, 0.2f}, Color::fromRgb(0xffb703));
  MoverSettings glide;
  glide.speed = 4.5f;
  glide.reachDistance = 0.5f;
  glide.rotationSpeed = 1.5f;
  buildMover(root, "Seagull", {{30, 14, -40}, {24, 17, -10}, {32, 15, 20}, {26, 18, 45}}, gull, material, glide);
}

void buildCrowd(Transform& root, const HalfPipeShape& shape, std::shared_ptr<Material> material) {
  Rng rng(23);
  const std::vector<std::vector<std::string>> moods = {{"Cheer"}, {"Wave", "Clap"}, {"Cheer", "Clap", "Wave"}};
  // Runs on through both loops, giving unique names from Spectator0 to Spectator10 and picking the
  // moods in turn: number 4 takes entry 4 % 3 = 1, Wave and Clap.
  int n = 0;
  for (float side : {-1.0f, 1.0f}) {
    for (float x : {-3.8f, -0.4f, 3.2f}) {
      // Stands the spectator 1.5 to 2.7 behind the lip, on the deck. The yaws of 0 and 180 turn
      // the two rows to face each other across the pipe.
      const float z = side * (shape.lipZ() + rng.range(1.5f, 2.7f));
      buildSpectator(root, "Spectator" + std::to_string(n), {x, shape.lipHeight(), z}, side < 0 ? 0.0f : 180.0f,
                     randomSpectatorLook(rng), moods[std::size_t(n) % moods.size()], material);
      ++n;
    }
  }
  for (float z : {-4.0f, -1.8f, 0.4f, 2.6f, 4.6f}) {
    buildSpectator(root, "Spectator" + std::to_string(n), {rng.range(13.0f, 15.0f), 0, z}, -90,
                   randomSpectatorLook(rng), moods[std::size_t(n) % moods.size()], material);
    ++n;
  }
}

GameObject& buildBeach(Transform* parent, const HalfPipeShape& shape) {
  // Must come first: the root and material it returns are used by everything below, and the corner
  // fires take the whole frame.
  PlaceFrame frame = beginPlace(parent, "Beach", shape, beachLook(), beachHeightRows());
  Transform& root = frame.root->transform();
  addGround(root, {0, 0, 0}, {46, 170}, Color::fromRgb(0xf2dcb0), frame.material);
  buildShore(root, frame.material);
  buildBeachFront(root, frame.material);
  buildLifeguardHut(root, frame.material);
  buildSea(root, frame.material);
  buildCrowd(root, shape, frame.material);
  // Tiki torches at the four corners of the decks.
  addCornerFires(frame, {"Torch", 6.2f, Color::fromRgb(0x7f5539)});
  return *frame.root;
}

}  // namespace

// Hands out the same look buildBeach gives to beginPlace, so a change in beachLook reaches both.
PlaceLook beachPlaceLook() { return beachLook(); }

Place beachPlace() {
  Place place;
  XPLevels& level = place.level;
  level.levelName = "Beach";
  // The shape is copied into the lambda because place is a local and the template is run later.
  // Changing the returned place's pipe therefore does not alter what this template builds.
  level.levelTemplate =
      Template("Beach", [shape = place.pipe](Transform* parent) -> GameObject& { return buildBeach(parent, shape); });
  level.camIn = 42;
  level.camOut = 58;
  return place;
}

}  // namespace hp::content
