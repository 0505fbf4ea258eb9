// bench-links: game_track game_ride game_gameflow game_frontend game_effects game_persistence game_menukit
// engine_particles engine_spline engine_render engine_ui engine_input engine_tween engine_feedback engine_core
// Per-frame cost of a running ride in the headless runner: the track motor swinging the carrier
// on a spline through the five named control points, the rider controller with its tricks,
// landings and height steps, the HUD, the camera zoom, and pooled particle effects at every
// landing. The script taps the tail whip just after each takeoff, so every jump scores, lands
// cleanly and plays its effects; the run never crashes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_player.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "engine/spline/spline.h"
#include "engine/tween/tween_animation.h"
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
#include "game/ride/count_rotations.h"
#include "game/ride/scooter_controller.h"
#include "game/ride/tween_anims.h"
#include "game/track/skater_motor.h"

namespace {

using namespace hp;

const char* const kEffects[] = {"Landing", "LandingLower", "Fire", "CircularLightWall", "DoubleFlameB", "heightBump3"};
const char* const kUnlocks[] = {"Horizontal", "No Footer", "Superman", "Tail Grab",
                                "One Hander", "Tail Spin", "No Hander"};

struct Ride {
  XPGameManager* game = nullptr;
  ScooterController* rider = nullptr;
  SkaterMotor* motor = nullptr;
};

Template effectTemplate(const std::string& name) {
  return Template(name, [name](Transform* parent) -> GameObject& {
    GameObject& effect = GameObject::create(name + " burst", parent);
    auto& particles = effect.addComponent<ParticleSystem>();
    particles.loop = false;
    particles.duration = 0.5f;
    particles.rateOverTime = 60;
    return effect;
  });
}

Ride buildRide() {
  Ride ride;
  ConstructionScope scope(World::current());

  GameObject& gameObject = GameObject::create("GameManager");
  auto& unlocks = gameObject.addComponent<XPUnlockManager>();
  for (const char* name : kUnlocks) unlocks.prefs.push_back({name, nullptr, nullptr, true, false});
  ride.game = &gameObject.addComponent<XPGameManager>();
  ride.game->unlocks = &unlocks;

  GameObject& hudObject = GameObject::create("HUD");
  auto& hud = hudObject.addComponent<XPUIMan>();
  hud.score = &GameObject::create("Score", &hudObject.transform()).addComponent<AnimatedText>();
  hud.infoOne = &GameObject::create("InfoOne", &hudObject.transform()).addComponent<AnimatedText>();
  hud.infoBig = &GameObject::create("InfoBig", &hudObject.transform()).addComponent<AnimatedText>();
  hud.scoreMini = &GameObject::create("ScoreMini", &hudObject.transform()).addComponent<AnimatedText>();
  hud.littleScore = &GameObject::create("LittleScore", &hudObject.transform()).addComponent<Text>();
  hud.height = &GameObject::create("Height", &hudObject.transform()).addComponent<Text>();

  GameObject& camObject = GameObject::create("CamManager");
  auto& cam = camObject.addComponent<XPCamManager>();
  GameObject& rig = GameObject::create("FollowRig");
  cam.currentCineCamController = &rig;
  cam.vcam = &rig.addComponent<VirtualCamera>();

  GameObject::create("Events").addComponent<XPGameEvents>();

  GameObject& effects = GameObject::create("Effects");
  for (const char* name : kEffects) {
    auto& pool = GameObject::create(name, &effects.transform()).addComponent<XPObjectPool>();
    pool.m_Templates.push_back(effectTemplate(name));
  }
  effects.addComponent<XPEffects>().m_Cam = &rig.transform();

  auto& players = GameObject::create("PlayerManager").addComponent<XPPlayerManager>();
  players.currentPlayer = XPStats{};
  players.currentPlayer->name = "Dom";

  // A track whose swings carry the rider over both lips: the bottom lies 30 units from each lip
  // and every row turns the rider round 40 to 56 units past it.
  GameObject& track = GameObject::create("Track");
  for (auto [name, z] : {std::pair{"TrackStart", 0.0f}, std::pair{"CP0001", 10.0f}, std::pair{"CP0002", 30.0f},
                         std::pair{"CP0004", 60.0f}, std::pair{"CP0007", 90.0f}, std::pair{"CP0008", 110.0f},
                         std::pair{"TrackEnd", 130.0f}}) {
    GameObject::create(name, &track.transform()).transform().setPosition({0, 0, z});
  }
  auto& spline = track.addComponent<Spline>();
  spline.useChildrenAsControlPoints();

  GameObject& carrier = GameObject::create("Player");
  ride.motor = &carrier.addComponent<SkaterMotor>();
  ride.motor->heightTable = {{4.0f, 30, 2}, {4.4f, 30, 3}, {4.8f, 30, 4}, {5.2f, 30, 5}, {5.6f, 30, 6}};
  ride.motor->cameraHolder = &GameObject::create("CamHolder").transform();
  ride.motor->setSpline(&spline);
  ride.motor->setDistance(45);

  GameObject& mount = GameObject::create("Mount", &carrier.transform());
  mount.transform().setLocalEulerAngles({135, 0, 0});
  GameObject& riderObject = GameObject::create("Rider", &mount.transform());
  riderObject.addComponent<CountRotations>();
  auto& tweens = riderObject.addComponent<TweenAnims>();
  ride.rider = &riderObject.addComponent<ScooterController>();
  ride.motor->controller = ride.rider;
  ride.rider->move = ride.motor;
  ride.rider->mainController = &carrier;
  ride.rider->man = &GameObject::create("Man", &riderObject.transform()).transform();
  ride.rider->scooterLandParticleLocation = &GameObject::create("LandSpot", &riderObject.transform()).transform();
  auto& whip = GameObject::create("Deck", &riderObject.transform()).addComponent<TweenAnimation>();
  whip.kind = TweenAnimationKind::Rotate;
  whip.relative = true;
  whip.endValue = {0, 360, 0};
  whip.autoPlay = false;
  tweens.tailWhip = &whip;
  for (Ref<FeedbackPlayer>* feedback : {&ride.rider->landinFeedback, &ride.rider->landHeightBumpFeedback,
                                        &ride.rider->airFeedback, &ride.rider->crashFeedback}) {
    *feedback = &GameObject::create("Feedback", &riderObject.transform()).addComponent<FeedbackPlayer>();
  }
  return ride;
}

/// Taps the tail whip a few frames after each takeoff.
class WhipScript {
 public:
  void beforeFrame(const ScooterController& rider) {
    airFrames_ = rider.inAir ? airFrames_ + 1 : 0;
    if (airFrames_ == 3) Input::pressKey(KeyCode::D);
    if (airFrames_ == 6) Input::releaseKey(KeyCode::D);
  }

 private:
  int airFrames_ = 0;
};

void BM_RunningRide(benchmark::State& state) {
  Debug::setConsoleEnabled(false);
  World world(7);
  Ride ride = buildRide();
  WhipScript script;
  // Warm up through a few swings, so that the pools have filled and the track has risen.
  for (int i = 0; i < 60 * 30; ++i) {
    script.beforeFrame(*ride.rider);
    world.step(1.0 / 60);
  }
  const int landingsBefore = ride.game->tricksThisGame;
  for (auto _ : state) {
    script.beforeFrame(*ride.rider);
    world.step(1.0 / 60);
  }
  if (!ride.game->isPlaying) state.SkipWithError("the ride crashed; the figure would not be of a running ride");
  state.counters["landings"] = double(ride.game->tricksThisGame - landingsBefore);
  state.counters["score"] = double(ride.game->score);
  state.counters["heightRow"] = double(ride.motor->indexOfLookUpTable);
  state.counters["effectInstances"] = double(world.findObjectsOfType<ParticleSystem>(true).size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunningRide)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
