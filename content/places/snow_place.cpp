/*
 * Describes the snow place and builds it on demand. snowPlace() fills a record whose template
 * holds a copy of the pipe shape; running the template calls buildSnow(), which must start with
 * beginPlace(), as the root and material it returns are used by everything after. The scenery
 * builders each fill a local Scenery and turn it into one object under the root, while moving and
 * animated things go through the shared prop builders. The root is still inactive when it is
 * returned.
 */
#include "content/places/backdrop.h"
#include "content/places/height_tables.h"
#include "content/places/mesh_writer.h"
#include "content/places/place_common.h"
#include "content/places/places.h"
#include "content/places/stage_props.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace hp::content {

namespace {

// The one source of the place's colours and sun, read both by the built place and, through
// snowPlaceLook(), by the miniature. Fields not set here keep the PlaceLook defaults.
PlaceLook snowLook() {
  PlaceLook look;
  look.skyTop = Color::fromRgb(0x1b4f9c);
  look.skyHorizon = Color::fromRgb(0xe3f2ff);
  look.ambient = Color::fromRgb(0x8ea4c8);
  look.sunColor = Color::fromRgb(0xf4f8ff);
  look.sunIntensity = 1.0f;
  look.sunPitch = 40;
  look.sunYaw = 40;
  look.shadowStrength = 0.6f;
  look.pipe.surface = Color::fromRgb(0x8ecae6);
  look.pipe.bottom = Color::fromRgb(0x7ab8d6);
  look.pipe.sides = Color::fromRgb(0x1d3557);
  look.pipe.coping = Color::fromRgb(0xe63946);
  look.pipe.rail = Color::fromRgb(0xe63946);
  return look;
}

// Places five peaks on the +X side, where the camera looks, as one mesh that casts no shadows. The
// snowfield is a sphere stretched to a half-height of 15 and sunk to y -14, so only its top 1 unit
// rises above the origin's level.
void buildMountains(Transform& root, std::shared_ptr<Material> material) {
  Scenery s;
  const Color rock = Color::fromRgb(0x5c677d), snow = Color::fromRgb(0xf8fbff);
  backdrop::mountain(s, {140, 0, -70}, 55, 70, rock, snow);
  backdrop::mountain(s, {120, 0, 10}, 60, 90, Color::fromRgb(0x4f5d75), snow);
  backdrop::mountain(s, {150, 0, 90}, 50, 62, rock, snow);
  backdrop::mountain(s, {85, 0, -40}, 30, 34, Color::fromRgb(0x6c7a93), snow);
  backdrop::mountain(s, {80, 0, 55}, 28, 30, Color::fromRgb(0x6c7a93), snow);
  // The snowfield rising towards them.
  s.add(meshes::sphere(0.5f, 10, 6), placement({70, -14, 0}, Vec3(0), {90, 30, 240}), Color::fromRgb(0xeef4fb));
  s.build(root, "Mountains", material, false);
}

void buildForest(Transform& root, std::shared_ptr<Material> material) {
  Scenery s;
  // The fixed seed makes the draws repeat from one build to the next. Adding or removing a draw
  // shifts all the trees after it.
  Rng rng(5);
  for (int i = 0; i < 26; ++i) {
    const float z = rng.range(-80.0f, 80.0f);
    const float x = rng.range(18.0f, 44.0f);
    // Both limits must hold for a tree to be left out: one at x 25, z 10 is skipped, one at x 35,
    // z 10 stays. A skipped turn is not retried, so this loop plants at most 26.
    if (std::fabs(z) < 14 && x < 30) continue;  // keep the view behind the pipe open
    backdrop::pine(s, {x, 0, z}, rng.range(5.0f, 10.0f), Color::fromRgb(0x1b4332), rng.value() < 0.7f);
  }
  // Five more pines on either side of the pipe, at least 26 out from its middle line.
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 5; ++i) {
      backdrop::pine(s, {rng.range(-20.0f, 8.0f), 0, side * rng.range(26.0f, 44.0f)}, rng.range(6.0f, 9.0f),
                     Color::fromRgb(0x2d6a4f), true);
    }
  }
  s.build(root, "Forest", material);
}

void buildChalet(Transform& root, std::shared_ptr<Material> material) {
  Scenery s;
  backdrop::hut(s, {14, 0, 24}, {9, 4.5f, 8}, Color::fromRgb(0x9c6644), Color::fromRgb(0xf8fbff));
  // The hut is 8 deep about z 24, so its front is at z 20. This dark panel reaches out to 19.89,
  // and the swinging door added below hangs just before it, so an open door shows a dark entrance.
  s.box({14, 0, 19.95f}, {1.8f, 2.6f, 0.12f}, Color::fromRgb(0x3b2418));
  for (float x : {11.0f, 17.0f}) s.box({x, 1.6f, 19.96f}, {1.4f, 1.2f, 0.1f}, Color::fromRgb(0xffd166));  // lit windows
  s.cylinder({17, 4.5f, 26}, 0.45f, 2.8f, Color::fromRgb(0x7f5539), 6);                                   // chimney
  // Firewood and the bonfire ring.
  for (int i = 0; i < 7; ++i) {
    // Spaces seven blocks evenly, about 51 degrees apart, on a circle of radius 1.3 round (9, 8).
    // The crossed logs and the bonfire's flames use the same centre, so they must move together.
    const float a = 6.28318f * float(i) / 7.0f;
    s.box({9 + 1.3f * std::cos(a), 0, 8 + 1.3f * std::sin(a)}, {0.5f, 0.35f, 0.5f}, Color::fromRgb(0x6c757d));
  }
  s.rod({8.4f, 0.15f, 7.4f}, {9.6f, 0.5f, 8.6f}, 0.13f, Color::fromRgb(0x6f4518), 5);
  s.rod({9.6f, 0.15f, 7.4f}, {8.4f, 0.5f, 8.6f}, 0.13f, Color::fromRgb(0x6f4518), 5);
  // A snowman watching from the side, and ski tracks across the foreground.
  const Color snowball = Color::fromRgb(0xfbfdff);
  // The three balls overlap so that no gaps show: with diameters 1.6, 1.1 and 0.75 they span y
  // -0.1 to 1.5, 1.35 to 2.45 and about 2.38 to 3.13. The hat starts at 3.05, slightly sunk into
  // the head.
  s.add(meshes::sphere(0.5f, 9, 6), placement({-13, 0.7f, 14}, Vec3(0), Vec3(1.6f)), snowball);
  s.add(meshes::sphere(0.5f, 9, 6), placement({-13, 1.9f, 14}, Vec3(0), Vec3(1.1f)), snowball);
  s.add(meshes::sphere(0.5f, 9, 6), placement({-13, 2.75f, 14}, Vec3(0), Vec3(0.75f)), snowball);
  // The cone is made pointing up; 90 degrees about Z lays it along -X, the way the snowman looks.
  s.add(shapes::cone(0.06f, 0.4f, 5), placement({-13.35f, 2.78f, 14}, Vec3(0, 0, 90)), Color::fromRgb(0xf77f00));
  s.cylinder({-13, 3.05f, 14}, 0.3f, 0.35f, Color::fromRgb(0x212529), 8);
  s.cylinder({-13, 3.05f, 14}, 0.42f, 0.05f, Color::fromRgb(0x212529), 8);
  s.rod({-13, 1.9f, 14.5f}, {-13.2f, 2.5f, 15.3f}, 0.04f, Color::fromRgb(0x6f4518), 4);
  for (float dz : {-0.5f, 0.5f}) {
    // The ground's top is at -0.02 and the tracks span -0.015 to -0.005, so they lie just over the
    // snow without sharing its plane. Each turns about its own centre, which keeps the pair
    // parallel.
    s.box({-18, -0.015f, -4 + dz}, {30, 0.01f, 0.12f}, Color::fromRgb(0xc9d6e3), 20);
  }
  s.build(root, "Chalet", material);
  buildFlames(root, "Bonfire", {9, 0.4f, 8}, 1.6f);
  buildDoorway(root, "ChaletDoorway", {14, 0, 19.9f}, {1.5f, 2.5f, 0.8f}, 0, Color::fromRgb(0xbc4749), material);

  Scenery sled;
  sled.box({0, 0.15f, 0}, {0.9f, 0.25f, 1.6f}, Color::fromRgb(0xd62828));
  sled.box({0, 0.4f, 0}, {0.8f, 0.5f, 1.2f}, Color::fromRgb(0x6f4518));  // logs on board
  for (float x : {-0.4f, 0.4f}) sled.box({x, 0, 0}, {0.06f, 0.15f, 1.8f}, Color::fromRgb(0xadb5bd));
  MoverSettings hauling;
  hauling.speed = 1.3f;
  hauling.solid = true;
  hauling.solidSize = {0.9f, 1.0f, 1.6f};
  // The last leg runs through the doorway at z 19.9 and ends at z 23, inside the hut. The sled is
  // solid, which gives it the collider and kinematic body it carries into the door's trigger.
  buildMover(root, "WoodSled", {{10, 0, 12}, {14, 0, 16.5f}, {14, 0, 19.9f}, {14, 0, 23}}, sled, material, hauling);
}

void buildLift(Transform& root, std::shared_ptr<Material> material) {
  Scenery s;
  const Color steel = Color::fromRgb(0x495057);
  // The foot and head of the line set the towers, the cable and the gondola's route, so moving
  // either one carries all three along.
  const Vec3 bottom{40, 0, -30}, top{95, 38, -60};
  for (int i = 0; i <= 4; ++i) {
    const Vec3 at = bottom + (top - bottom) * (float(i) / 4.0f);
    // The towers stand on y 0 and grow with the line. The middle one is at (67.5, 19, -45), so it
    // is 19 + 6.5 = 25.5 high.
    s.cylinder({at.x, 0, at.z}, 0.35f, at.y + 6.5f, steel, 6);
    s.box({at.x, at.y + 6.5f, at.z}, {0.4f, 0.4f, 3}, steel);
  }
  s.rod(bottom + Vec3(0, 6.5f, -1.2f), top + Vec3(0, 6.5f, -1.2f), 0.05f, Color::fromRgb(0x212529), 3);
  s.build(root, "LiftTowers", material, false);

  Scenery cabin;
  // The cabin's origin is the point on the cable. Everything hangs below it: the body from -3.4 to
  // -1.6 and the hanger from there up to 0, so the route can use the cable's own end points.
  cabin.box({0, -3.4f, 0}, {1.8f, 1.8f, 1.8f}, Color::fromRgb(0xffb703));
  cabin.box({0, -2.6f, 0}, {1.85f, 0.7f, 1.85f}, Color::fromRgb(0x1d3557));
  cabin.rod({0, -1.6f, 0}, {0, 0, 0}, 0.05f, Color::fromRgb(0x212529), 3);
  MoverSettings lift;
  lift.speed = 3.0f;
  lift.reachDistance = 0.4f;
  lift.rotationSpeed = 0;
  buildMover(root, "Gondola", {bottom + Vec3(0, 6.5f, -1.2f), top + Vec3(0, 6.5f, -1.2f)}, cabin, material, lift);
}

void buildSnowmobile(Transform& root, std::shared_ptr<Material> material) {
  Scenery sledge;
  sledge.box({0, 0.25f, 0}, {1.0f, 0.5f, 2.4f}, Color::fromRgb(0xffb703));
  sledge.box({0, 0.75f, -0.3f}, {0.8f, 0.4f, 0.9f}, Color::fromRgb(0x222222));
  sledge.box({0, 0.9f, 0.7f}, {0.9f, 0.5f, 0.2f}, Color::fromRgb(0x8ecae6));
  for (float x : {-0.45f, 0.45f}) sledge.box({x, 0, 0.2f}, {0.12f, 0.1f, 2.8f}, Color::fromRgb(0x495057));
  MoverSettings patrol;
  patrol.speed = 5.0f;
  patrol.reachDistance = 0.5f;
  patrol.rotationSpeed = 2.0f;
  // The route zigzags between x 30 and 36, clear of the train's embankment, which begins at x 45.
  buildMover(root, "Snowmobile", {{34, 0, -70}, {30, 0, -25}, {36, 0, 20}, {31, 0, 70}}, sledge, material, patrol);
}

void buildCrowd(Transform& root, const HalfPipeShape& shape, std::shared_ptr<Material> material) {
  Rng rng(41);
  const std::vector<std::vector<std::string>> moods = {{"Clap"}, {"Cheer", "Wave"}, {"Cheer", "Clap"}};
  // Runs on through both loops, so names stay unique and the moods keep cycling: 0 claps, 1 cheers
  // or waves, 2 cheers or claps, 3 claps again.
  int n = 0;
  for (float side : {-1.0f, 1.0f}) {
    for (float x : {-5.5f, -2.0f, 1.5f, 5.0f}) {
      SpectatorLook look = randomSpectatorLook(rng);
      // Replaces the random hair colour after it was drawn, alternating blue for even and red for
      // odd numbers.
      look.hair = Color::fromRgb(n % 2 ? 0xe63946 : 0x3a86ff);  // woolly hats
      const float z = side * (shape.lipZ() + rng.range(1.5f, 2.7f));
      // Figures face +Z at yaw 0, so those on the -Z deck look at the pipe as they are and those
      // opposite need a half turn. The -90 below turns the group behind the pipe towards -X.
      buildSpectator(root, "Spectator" + std::to_string(n), {x, shape.lipHeight(), z}, side < 0 ? 0.0f : 180.0f, look,
                     moods[std::size_t(n) % moods.size()], material);
      ++n;
    }
  }
  for (float z : {-2.0f, 0.5f, 2.8f}) {
    buildSpectator(root, "Spectator" + std::to_string(n), {rng.range(13.5f, 15.0f), 0, z}, -90,
                   randomSpectatorLook(rng), moods[std::size_t(n) % moods.size()], material);
    ++n;
  }
}

GameObject& buildSnow(Transform* parent, const HalfPipeShape& shape) {
  PlaceFrame frame = beginPlace(parent, "Snow", shape, snowLook(), snowHeightRows());
  Transform& root = frame.root->transform();
  addGround(root, {20, 0, 0}, {150, 180}, Color::fromRgb(0xf1f6fb), frame.material);
  buildMountains(root, frame.material);
  buildForest(root, frame.material);
  buildChalet(root, frame.material);
  buildLift(root, frame.material);
  buildSnowmobile(root, frame.material);
  // A red mountain train on a low embankment, running along the valley behind the pipe.
  {
    Scenery bank;
    bank.box({48, 0, 0}, {6, 2.4f, 220}, Color::fromRgb(0xdde7f0));
    bank.build(root, "Embankment", frame.material);
  }
  TrainLook train{Color::fromRgb(0xc1121f), Color::fromRgb(0xfdf0d5), Color::fromRgb(0x1d3557),
                  Color::fromRgb(0x3d405b), 2};
  // The height matches the embankment's 2.4, which sets the rails on its top. The second point
  // only gives the heading, here +Z; it does not set the line's length.
  buildTrain(root, {48, 2.4f, 8 - 92}, {48, 2.4f, 0}, train, frame.material);
  buildCrowd(root, shape, frame.material);
  // The pipe is 16 long, so x 7.2 keeps the pots 0.8 in from the deck ends.
  addCornerFires(frame, {"Brazier", 7.2f, Color::fromRgb(0x343a40)});
  return *frame.root;
}

}  // namespace

PlaceLook snowPlaceLook() { return snowLook(); }

Place snowPlace() {
  Place place;
  // A bigger pipe for the mountain: a wider bottom, longer transitions and more air.
  place.pipe.flatHalfWidth = 3.5f;
  place.pipe.radius = 4.6f;
  place.pipe.airLength = 13.0f;
  place.pipe.length = 16.0f;
  XPLevels& level = place.level;
  level.levelName = "Snow";
  // The shape is captured by value because `place` is a local. The pipe fields must therefore be
  // set before this line; later changes would reach the record but not the built place.
  level.levelTemplate =
      Template("Snow", [shape = place.pipe](Transform* parent) -> GameObject& { return buildSnow(parent, shape); });
  level.camIn = 38;
  level.camOut = 54;
  return place;
}

}  // namespace hp::content
