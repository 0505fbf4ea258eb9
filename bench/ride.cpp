// bench-links: game_ride game_track game_gameflow game_effects game_frontend game_persistence game_menukit engine
// Per-frame cost of a running ride as the headless runner steps it: the track motor swinging the
// rider through takeoffs and landings, a bot holding a trick in every jump, the HUD texts, and the
// landing bursts of the pooled effects with their particles. One iteration is one frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/spline/spline.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/text.h"
#include "game/effects/xp_effects.h"
#include "game/effects/xp_object_pool.h"
#include "game/frontend/xp_player_manager.h"
#include "game/frontend/xp_unlock_manager.h"
#include "game/gameflow/xp_cam_manager.h"
#include "game/gameflow/xp_game_events.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/persistence/xp_settings.h"
#include "game/ride/count_rotations.h"
#include "game/ride/man_anim.h"
#include "game/ride/scooter_controller.h"
#include "game/ride/tween_anims.h"
#include "game/track/skater_motor.h"

namespace hp {
namespace {

const char* const kEffects[] = {"Landing", "LandingLower", "Fire", "CircularLightWall", "DoubleFlameB", "heightBump3"};

// Makes a template that builds one particle burst on demand. The name is captured by value because
// the template is kept by a pool after this call returns. Emitting 60 a second for half a second
// gives about 30 particles, under the cap of 40.
Template burst(const std::string& name) {
  return Template(name, [name](Transform* parent) -> GameObject& {
    GameObject& instance = World::current().activeScene().createObject(name + "Burst", parent);
    ParticleSystem& particles = instance.addComponent<ParticleSystem>();
    particles.duration = 0.5f;
    particles.startLifetime = 0.5f;
    particles.rateOverTime = 60;
    particles.maxParticles = 40;
    return instance;
  });
}

// Builds a complete small game in its constructor, then plays it one frame per call to frame().
// The raw pointers refer to components owned by the world's scene, so they are valid only as long
// as the world is.
struct Ride {
  World world{42};
  XPGameManager* game = nullptr;
  ScooterController* rider = nullptr;
  int landings = 0;

  Ride() {
    Debug::setConsoleEnabled(false);
    // Settings are reset first, so that a ride doesn't start from values left by an earlier one.
    XPSettings::resetForTesting();
    Scene& scene = world.activeScene();
    {
      // Components are added first and their references filled in afterwards, all within this
      // scope. It ends once the scene is fully wired and before the first frame is stepped.
      ConstructionScope scope(world);
      GameObject& manager = scene.createObject("GameManager");
      XPUnlockManager& unlocks = manager.addComponent<XPUnlockManager>();
      unlocks.prefs.push_back({"Superman", nullptr, nullptr, true, false});
      game = &manager.addComponent<XPGameManager>();
      game->unlocks = &unlocks;

      GameObject& hudObject = scene.createObject("HUD");
      XPUIMan& hud = hudObject.addComponent<XPUIMan>();
      hud.score = &scene.createObject("Score", &hudObject.transform()).addComponent<AnimatedText>();
      hud.infoOne = &scene.createObject("InfoOne", &hudObject.transform()).addComponent<AnimatedText>();
      hud.scoreMini = &scene.createObject("ScoreMini", &hudObject.transform()).addComponent<AnimatedText>();
      hud.infoBig = &scene.createObject("InfoBig", &hudObject.transform()).addComponent<AnimatedText>();
      hud.littleScore = &scene.createObject("LittleScore", &hudObject.transform()).addComponent<Text>();
      hud.height = &scene.createObject("Height", &hudObject.transform()).addComponent<Text>();
      // Only the four animated texts need steps; littleScore and height are plain Text.
      for (AnimatedText* text : {hud.score.get(), hud.infoOne.get(), hud.scoreMini.get(), hud.infoBig.get()}) {
        text->steps = AnimatedText::pop();
      }

      XPCamManager& cam = scene.createObject("CamManager").addComponent<XPCamManager>();
      cam.currentCineCamController = &scene.createObject("FollowRig");
      // The handler captures this, so a Ride has to stay at the address where it was constructed:
      // copying or moving it would leave the count going to the old object.
      scene.createObject("Events").addComponent<XPGameEvents>().onPlayerLanded.subscribe([this](bool) { ++landings; });

      GameObject& effects = scene.createObject("Effects");
      for (const char* name : kEffects) {
        XPObjectPool& pool = scene.createObject(name, &effects.transform()).addComponent<XPObjectPool>();
        // Six pools of 20 make 120 bursts, at most 120 * 40 = 4800 particles if all were full at
        // once.
        pool.m_NumberInPool = 20;
        pool.m_Templates.push_back(burst(name));
      }
      effects.addComponent<XPEffects>().m_Cam = &cam.currentCineCamController->transform();

      scene.createObject("PlayerManager").addComponent<XPPlayerManager>();

      // A straight track whose lips lie close to the bottom, so every swing is a jump.
      GameObject& track = scene.createObject("Track");
      for (auto [name, z] : {std::pair{"TrackStart", 60.0f}, std::pair{"CP0001", 95.0f}, std::pair{"CP0002", 105.0f},
                             std::pair{"CP0004", 120.0f}, std::pair{"CP0007", 135.0f}, std::pair{"CP0008", 145.0f},
                             std::pair{"TrackEnd", 180.0f}}) {
        // The points lie on one line along z and are created in the order they are travelled,
        // since the spline is built from the children.
        scene.createObject(name, &track.transform()).transform().setPosition({0, 0, z});
      }
      Spline& spline = track.addComponent<Spline>();
      // Comes after the loop because the children must exist before they can serve as control
      // points.
      spline.useChildrenAsControlPoints();

      GameObject& carrier = scene.createObject("MainController");
      SkaterMotor& motor = carrier.addComponent<SkaterMotor>();
      // The five rows differ only in their last value, which runs from 2 to 6.
      for (int row = 0; row < 5; ++row) motor.heightTable.push_back({3.0f, 30.0f, 2.0f + row});
      motor.cameraHolder = &scene.createObject("CamHolder").transform();
      // The tilt sits on a mount between carrier and rider, which leaves the rider's own local
      // rotation at zero to begin with.
      GameObject& mount = scene.createObject("Mount", &carrier.transform());
      mount.transform().setLocalEulerAngles({135, 0, 0});  // a rider at rest lands cleanly
      GameObject& riderObject = scene.createObject("Rider", &mount.transform());
      riderObject.addComponent<CountRotations>();
      riderObject.addComponent<TweenAnims>();
      rider = &riderObject.addComponent<ScooterController>();
      GameObject& man = scene.createObject("Man", &riderObject.transform());
      man.addComponent<ManAnim>();
      rider->man = &man.transform();
      rider->mainController = &carrier;
      // Rider and motor refer to each other: the rider reaches the motor through move, and the
      // motor reaches the rider through controller below. Both links have to be set.
      rider->move = &motor;
      rider->scooterLandParticleLocation = &riderObject.transform();
      motor.controller = rider;
      motor.setSpline(&spline);
      // The track starts at z 60, so 40 along it is z 100, midway between the points at 95 and
      // 105. The distance is set after the spline it is measured on.
      motor.setDistance(40);  // between CP0001 and CP0002, heading for the far ramp
    }
    // The manager's instance is used only after the construction scope has closed, and the player
    // is given fresh stats before the first frame runs.
    XPPlayerManager::instance->currentPlayer = XPStats{};
    XPPlayerManager::instance->currentPlayer->rotateSpeedVertical = 0;  // tricks pose without turning
    // One frame is stepped here so that first-frame work is done before anyone calls frame().
    world.stepFrames(1);
  }

  /// Holds the trick key through every jump, as a player would.
  void frame() {
    // inAir is the result of the previous step, so the key goes down one frame after takeoff and
    // up one frame after landing. The getKey checks make this a single press and a single release
    // per jump instead of one every frame.
    if (rider->inAir && !Input::getKey(KeyCode::S)) Input::pressKey(KeyCode::S);
    if (!rider->inAir && Input::getKey(KeyCode::S)) Input::releaseKey(KeyCode::S);
    world.step(1.0 / 60.0);
  }
};

void BM_RunningRide(benchmark::State& state) {
  Ride ride;
  for (int i = 0; i < 600; ++i) ride.frame();  // pools, texts and particles in their steady state
  // Landings during the 600 warm-up frames are subtracted, so the counter covers the timed frames
  // only.
  const int landingsBefore = ride.landings;
  for (auto _ : state) ride.frame();
  state.counters["landings"] = double(ride.landings - landingsBefore);
  // Shows whether the run was still alive at the end. A 0 means some of the timed frames came
  // after the ride was over and the average is not that of a ride.
  state.counters["still riding"] = ride.game->isPlaying ? 1 : 0;
  state.counters["score"] = double(ride.game->score);
}
// A fixed 6000 frames is 100 seconds of riding, so results from different builds cover the same
// length of ride.
BENCHMARK(BM_RunningRide)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
}  // namespace hp

BENCHMARK_MAIN();
