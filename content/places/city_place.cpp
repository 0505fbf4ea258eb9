/*
 * Builds the city out of coloured shapes round the half-pipe and wraps the result as a level.
 * cityPlace stores a template whose callback runs buildCity, which opens the place frame first
 * because the root and the shared material come from it. The helpers gather still shapes in a
 * Scenery and build it under that root, while the train, movers and spectators go through their
 * own builders. Positions are literals that depend on each other across helpers: larger x is
 * farther from the camera, and a box's y is its underside, so parts that touch have to be moved
 * together.
 */
#include <cmath>

#include "content/places/backdrop.h"
#include "content/places/height_tables.h"
#include "content/places/place_common.h"
#include "content/places/places.h"
#include "content/places/stage_props.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace hp::content {

namespace {

// The camera sits out on -X, so screen right is -Z.

PlaceLook cityLook() {
  // Whatever is not set here keeps the value PlaceLook starts with.
  PlaceLook look;
  look.skyTop = Color::fromRgb(0x2f6fd0);
  look.skyHorizon = Color::fromRgb(0xc4e4ff);
  look.ambient = Color::fromRgb(0x6f7c92);
  look.sunColor = Color::fromRgb(0xfff0d8);
  look.sunIntensity = 1.1f;
  look.pipe.surface = Color::fromRgb(0x8fa8c4);
  look.pipe.bottom = Color::fromRgb(0x7b93ae);
  look.pipe.sides = Color::fromRgb(0x264e86);
  look.pipe.coping = Color::fromRgb(0xe0e4ea);
  look.pipe.rail = Color::fromRgb(0xff7b29);
  return look;
}

void buildStreet(Transform& root, std::shared_ptr<Material> material) {
  Scenery s;
  // The pavement tops out at y = 0.10 and the road at 0.02, which is where the lane dashes start;
  // raising the road without them would bury them.
  s.box({16, -0.02f, 0}, {4, 0.12f, 150}, Color::fromRgb(0xb9b6ad));  // pavement
  s.box({22, -0.02f, 0}, {8, 0.04f, 150}, Color::fromRgb(0x34373e));  // road
  for (float z = -72; z < 72; z += 6) s.box({22, 0.02f, z}, {0.25f, 0.02f, 2.8f}, Color::fromRgb(0xf2f2f2));
  s.box({-20, -0.03f, 0}, {25, 0.02f, 26}, Color::fromRgb(0x6a707c));  // plaza before the pipe
  // Painted lines framing the plaza, and planters at its corners.
  const Color paint = Color::fromRgb(0xffd166);
  // The paint's top lies at 0.00 and the plaza's at -0.01. At equal heights the two faces would
  // flicker against each other.
  for (float z : {-12.6f, 12.6f}) s.box({-20, -0.02f, z}, {24, 0.02f, 0.35f}, paint);
  s.box({-32.3f, -0.02f, 0}, {0.35f, 0.02f, 25.5f}, paint);
  // A zebra of paint before the pipe's open end.
  for (float z = -7.2f; z <= 7.3f; z += 1.2f) s.box({-10, -0.02f, z}, {2.6f, 0.02f, 0.6f}, Color::fromRgb(0xf1faee));
  for (float z : {-15.5f, 15.5f}) {
    s.box({-12, 0, z}, {2.2f, 0.7f, 2.2f}, Color::fromRgb(0x8d99ae));
    backdrop::roundTree(s, {-12, 0.7f, z}, 3.2f, Color::fromRgb(0x52b788));
  }
  for (float z : {-26.0f, -13.0f, 13.0f, 26.0f}) backdrop::roundTree(s, {15, 0, z + 3}, 5.5f, Color::fromRgb(0x3fa34d));
  for (float z : {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f}) {
    backdrop::streetLamp(s, {17.4f, 0, z}, Color::fromRgb(0x2d3142), Color::fromRgb(0xffe8a3));
  }
  backdrop::bench(s, {14.6f, 0, -7}, Color::fromRgb(0xc2703d));
  backdrop::bench(s, {14.6f, 0, 7}, Color::fromRgb(0xc2703d));
  const unsigned carColors[] = {0xe63946, 0xffb703, 0x219ebc, 0xf1faee, 0x8338ec};
  // carColors is indexed without wrapping, so the bound has to match its length. The cars stand 15
  // apart from z = -34 to 26.
  for (int i = 0; i < 5; ++i) backdrop::car(s, {19.3f, 0, -34.0f + 15.0f * float(i)}, 0, Color::fromRgb(carColors[i]));
  s.build(root, "Street", material);
}

void buildSkyline(Transform& root, std::shared_ptr<Material> material) {
  Scenery s;
  const unsigned walls[] = {0xe76f51, 0x2a9d8f, 0xe9c46a, 0x3d5a80, 0xf4a261, 0x98c1d9, 0xb5838d, 0x588157};
  // The fixed seed repeats the same skyline on each build. Both rows draw from this one stream, so
  // adding, removing or reordering a draw changes the buildings after it.
  Rng rng(31);
  float z = -78;
  for (int i = 0; z < 78; ++i) {
    const float width = rng.range(9.0f, 15.0f);
    // Lower in the middle of the view, so the sky shows above the pipe.
    const float middle = std::fabs(z) < 30 ? 0.6f : 1.0f;
    // The building's starting edge decides the scale: heights run from 10 to 19.6 within 30 of the
    // middle and from 14 to 30 elsewhere. The 4 is added after scaling, so it is not shrunk.
    const float height = rng.range(10.0f, 26.0f) * middle + 4;
    const float depth = rng.range(10.0f, 16.0f);
    const Color wall = Color::fromRgb(walls[i % 8]);
    // z marks where the plot starts, so half the width leads to its centre. Half the depth does
    // the same in x and keeps the fronts in line at x = 40 however deep a building is.
    backdrop::building(s, {40 + depth * 0.5f, 0, z + width * 0.5f}, {depth, height, width}, wall,
                       Color::fromRgb(0x1f3b57), 2);
    if (i % 3 == 1) {
      s.cylinder({42 + depth * 0.5f, height + 0.5f, z + width * 0.5f}, 1.2f, 2.2f, Color::fromRgb(0x7a6a5a), 8);
    }
    // Stepping by the full width plus a gap keeps neighbours from overlapping. The loop tests only
    // the starting edge, so the last building may reach past 78.
    z += width + rng.range(0.5f, 2.0f);
  }
  // A second, taller row far behind.
  z = -90;
  for (int i = 0; z < 90; ++i) {
    const float width = rng.range(14.0f, 22.0f);
    const float height = rng.range(22.0f, 40.0f);
    // The offset of 3 keeps the two rows from repeating the same colour order: the first building
    // here takes walls[3], the first in front walls[0].
    backdrop::building(s, {85, 0, z + width * 0.5f}, {16, height, width}, Color::fromRgb(walls[(i + 3) % 8]),
                       Color::fromRgb(0x29425e), 3);
    z += width + 3;
  }
  // Side blocks framing the view.
  for (float side : {-1.0f, 1.0f}) {
    backdrop::building(s, {4, 0, side * 48}, {22, 18, 14}, Color::fromRgb(side < 0 ? 0xf28482 : 0x84a59d),
                       Color::fromRgb(0x23395b));
  }
  s.build(root, "Skyline", material, false);
}

void buildViaduct(Transform& root, std::shared_ptr<Material> material) {
  Scenery s;
  const Color concrete = Color::fromRgb(0xa7a9ac);
  // The deck's top is 8.0 + 0.9 = 8.9. The parapet, the platform's top and the train's path in
  // buildCity all use that height and must follow any change.
  s.box({29, 8.0f, 0}, {4, 0.9f, 200}, concrete);
  for (float z = -96; z <= 96; z += 16) s.box({29, 0, z}, {1.2f, 8.0f, 1.6f}, Color::fromRgb(0x8d8f93));
  s.box({31.4f, 8.9f, 0}, {0.12f, 1.0f, 200}, Color::fromRgb(0x4a4e69));
  // The station the train stops at.
  s.box({26.4f, 8.0f, 0}, {2.2f, 0.9f, 40}, Color::fromRgb(0xd9d9d9));
  s.box({26.4f, 12.2f, 0}, {3.2f, 0.3f, 40}, Color::fromRgb(0xef476f));
  // The posts stand on the platform at 8.9 and rise 3.3 to meet the roof's underside at 12.2.
  for (float z : {-18.0f, 0.0f, 18.0f}) s.cylinder({25.6f, 8.9f, z}, 0.12f, 3.3f, Color::fromRgb(0x4a4e69), 6);
  s.build(root, "Viaduct", material);
}

void buildShop(Transform& root, std::shared_ptr<Material> material) {
  Scenery s;
  backdrop::building(s, {12, 0, 23}, {8, 5.5f, 8}, Color::fromRgb(0xffd166), Color::fromRgb(0x2b4162));
  s.box({12, 2.5f, 18.6f}, {6, 0.2f, 1.6f}, Color::fromRgb(0xef476f));    // awning
  // The shop's front wall is at z = 23 - 4 = 19. This slab spans 18.89 to 19.01, so it shows just
  // in front of the wall instead of being swallowed by it.
  s.box({12, 0, 18.95f}, {1.7f, 2.5f, 0.12f}, Color::fromRgb(0x2b2d42));  // the dark doorway behind the door
  s.build(root, "Shop", material);
  buildDoorway(root, "ShopDoorway", {12, 0, 18.9f}, {1.4f, 2.4f, 0.8f}, 0, Color::fromRgb(0x06d6a0), material);

  Scenery robot;
  // The robot is modelled round its own origin with its wheels at y = 0, because the waypoints
  // below supply its place in the city.
  robot.box({0, 0.15f, 0}, {0.8f, 0.8f, 0.8f}, Color::fromRgb(0xf1faee));
  robot.box({0, 0.95f, 0}, {0.6f, 0.12f, 0.6f}, Color::fromRgb(0x118ab2));
  robot.rod({0.25f, 1.0f, 0.25f}, {0.25f, 1.8f, 0.25f}, 0.03f, Color::fromRgb(0x333333), 4);
  robot.box({0.25f, 1.6f, 0.4f}, {0.02f, 0.25f, 0.3f}, Color::fromRgb(0xff006e));
  for (float x : {-0.35f, 0.35f}) {
    for (float z : {-0.3f, 0.3f}) robot.box({x, 0, z}, {0.12f, 0.3f, 0.3f}, Color::fromRgb(0x222222));
  }
  MoverSettings delivery;
  delivery.speed = 1.6f;
  delivery.solid = true;
  // This height takes in the body up to its lid at 1.07 and leaves out the thin rod, which reaches
  // 1.8.
  delivery.solidSize = {0.8f, 1.1f, 0.8f};
  // The third point lies in the doorway and the last one 3 units behind the front wall, so the
  // path leads into the shop. The body's width of 0.8 has to stay below the doorway's 1.4.
  buildMover(root, "DeliveryRobot", {{9, 0, 10}, {12, 0, 15}, {12, 0, 18.9f}, {12, 0, 22}}, robot, material, delivery);
}

void buildMovers(Transform& root, std::shared_ptr<Material> material) {
  Scenery blimp;
  // A radius of 0.5 scaled by 4, 4 and 12 makes a hull 4 across and 12 long. The band below is 4.1
  // wide so that it stands out from the sides, and the cabin's top at -1.7 overlaps the hull's
  // bottom at -2, leaving no gap.
  blimp.add(meshes::sphere(0.5f, 10, 6), placement({0, 0, 0}, Vec3(0), {4, 4, 12}), Color::fromRgb(0xf8f9fa));
  blimp.box({0, -2.6f, 0}, {1.2f, 0.9f, 3}, Color::fromRgb(0x3a86ff));
  blimp.box({0, -0.2f, 0}, {4.1f, 1.2f, 6}, Color::fromRgb(0xff006e));
  MoverSettings slow;
  slow.speed = 2.5f;
  slow.reachDistance = 0.5f;
  slow.rotationSpeed = 0.5f;
  buildMover(root, "Blimp", {{70, 42, -60}, {65, 44, 0}, {70, 42, 60}}, blimp, material, slow);

  Scenery cradle;
  cradle.box({0, 0, 0}, {1.2f, 1.0f, 4}, Color::fromRgb(0xffb703));
  cradle.rod({0, 1, -1.8f}, {0, 6, -1.8f}, 0.02f, Color::fromRgb(0x222222), 3);
  cradle.rod({0, 1, 1.8f}, {0, 6, 1.8f}, 0.02f, Color::fromRgb(0x222222), 3);
  MoverSettings cleaner;
  cleaner.speed = 0.8f;
  cleaner.rotationSpeed = 0;
  // Both points share x and z, so the cradle only rises and sinks. Its back is at 39.3 + 0.6 =
  // 39.9, just short of the building fronts at x = 40.
  buildMover(root, "WindowCleaner", {{39.3f, 2, -30}, {39.3f, 11, -30}}, cradle, material, cleaner);
}

void buildCrowd(Transform& root, const HalfPipeShape& shape, std::shared_ptr<Material> material) {
  // The crowd has its own generator, so changes to the skyline's draws leave it alone.
  Rng rng(7);
  const std::vector<std::vector<std::string>> moods = {
      {"Cheer", "Clap"}, {"Clap", "Wave"}, {"Cheer", "Wave"}, {"Clap"}};
  int n = 0;
  for (float side : {-1.0f, 1.0f}) {
    for (float x : {-4.5f, -1.5f, 1.8f, 4.6f}) {
      // On the default deck the rail stands 3.35 beyond the lip, so an offset of 1.6 to 2.6 keeps
      // spectators between coping and rail.
      const float z = side * (shape.lipZ() + rng.range(1.6f, 2.6f));
      // n runs on through both loops, which keeps the names unique and repeats the moods in fours:
      // spectators 0, 4 and 8 share the first set.
      buildSpectator(root, "Spectator" + std::to_string(n), {x, shape.lipHeight(), z}, side < 0 ? 0.0f : 180.0f,
                     randomSpectatorLook(rng), moods[std::size_t(n) % moods.size()], material);
      ++n;
    }
  }
  for (float z : {-2.5f, -0.6f, 1.4f, 3.0f}) {
    buildSpectator(root, "Spectator" + std::to_string(n), {rng.range(13.0f, 14.5f), 0, z}, -90,
                   randomSpectatorLook(rng), moods[std::size_t(n) % moods.size()], material);
    ++n;
  }
}

GameObject& buildCity(Transform* parent, const HalfPipeShape& shape) {
  PlaceFrame frame = beginPlace(parent, "City", shape, cityLook(), cityHeightRows());
  Transform& root = frame.root->transform();
  addGround(root, {20, 0, 0}, {150, 170}, Color::fromRgb(0x5d6470), frame.material);
  buildStreet(root, frame.material);
  buildSkyline(root, frame.material);
  buildViaduct(root, frame.material);
  // The line runs towards +Z; the train comes in from screen left and stops at the station.
  TrainLook train{Color::fromRgb(0xf1faee), Color::fromRgb(0xe63946), Color::fromRgb(0x1d3557),
                  Color::fromRgb(0xa8dadc), 3};
  // The path ends at z = 0, the middle of the 40-long platform.
  buildTrain(root, {29, 8.9f, -17 - 92}, {29, 8.9f, 0}, train, frame.material);
  buildShop(root, frame.material);
  buildMovers(root, frame.material);
  buildCrowd(root, shape, frame.material);
  addCornerFires(frame, {"FirePot", 6.2f, Color::fromRgb(0x3d405b)});
  return *frame.root;
}

}  // namespace

PlaceLook cityPlaceLook() { return cityLook(); }

Place cityPlace() {
  Place place;
  XPLevels& level = place.level;
  level.levelName = "City";
  // The shape is captured by value because the local place may be gone when the callback runs.
  // Changing the pipe of the returned place therefore does not alter what this template builds.
  level.levelTemplate =
      Template("City", [shape = place.pipe](Transform* parent) -> GameObject& { return buildCity(parent, shape); });
  level.camIn = 40;
  level.camOut = 55;
  return place;
}

}  // namespace hp::content
