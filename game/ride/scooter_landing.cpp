#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body.h"
#include "game/controls/control_settings.h"
#include "game/effects/xp_effects.h"
#include "game/frontend/xp_player_manager.h"
#include "game/gameflow/xp_cam_manager.h"
#include "game/gameflow/xp_game_events.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/ride/count_rotations.h"
#include "game/ride/gear_boosts.h"
#include "game/ride/ragdoll_model_select.h"
#include "game/ride/ride_clock.h"
#include "game/ride/scooter_controller.h"
#include "game/ride/tween_anims.h"
#include "game/track/skater_motor.h"

namespace hp {

namespace {

const char* const kHeightBumpEffects[] = {"Fire", "CircularLightWall", "DoubleFlameB", "heightBump3"};

}  // namespace

void ScooterController::UpdateScore() {
  if (currentTrick == Trick::NONE) return;
  const std::int32_t points = pointsForTricks(currentTrick);
  const float riderPoints = riderRecord().scoreMultiplier * static_cast<float>(points);
  // An active boost from the gear shop adds its percent.
  const GearBoosts* boosts = gear.get();
  const std::int32_t framePoints =
      boosts ? boosts->boosted(riderPoints) : static_cast<std::int32_t>(std::ceil(riderPoints));
  // The points are a 60 fps frame's. A slower game has more frames to the same jump, and 30
  // frames a second half as many; each frame earns its share, so the jump scores (and earns) what
  // it would at full speed and 60 frames a second.
  const XPGameManager* game = XPGameManager::instance.get();
  const float speed = game ? std::clamp(game->gameSpeed, 0.01f, 1.0f) : 1.0f;
  const float share = speed * static_cast<float>(ride_clock::referenceFrames());
  if (share == 1.0f) {
    scoreThisJump += framePoints;
  } else {
    pointsCarry_ += share * static_cast<float>(framePoints);
    const float whole = std::floor(pointsCarry_ + 1e-4f);
    scoreThisJump += static_cast<std::int32_t>(whole);
    pointsCarry_ -= whole;
  }
  XPUIMan* hud = XPUIMan::instance.get();
  if (!hud) return;
  hud->UpdatePlusScore("+ " + std::to_string(jumpPoints()));
  if (tricksInRow > 0) hud->UpdateStreak();
}

std::int32_t ScooterController::jumpPoints() const {
  if (tricksInRow <= 0) return scoreThisJump;
  // The whole jump doubles, the points before the streak began too.
  return scoreThisJump > std::numeric_limits<std::int32_t>::max() / 2 ? std::numeric_limits<std::int32_t>::max()
                                                                      : scoreThisJump * 2;
}

void ScooterController::judgeLanding(const XPStats& r) {
  if (!mainController) {
    Debug::warning("ScooterController on " + gameObject().name() + " has no carrier; the landing is not judged");
    return;
  }
  // Measured before the rider is straightened, against the carrier that follows the track.
  const Transform& carrier = mainController->transform();
  skaterRotYAxisDot = std::fabs(glm::dot(carrier.forward(), thisTransform->forward()));
  skaterRotZAxisDot = glm::dot(carrier.up(), thisTransform->up());
  if (skaterRotYAxisDot > r.horizonatalDot + 0.2f) hasFallen = true;
  if (skaterRotZAxisDot > r.verticallDot + 0.2f) hasFallen = true;
}

void ScooterController::chooseHeightStep(std::string& effect, std::string& landType) {
  landType = "normal";
  if (tricksSinceLastHeightIncrease >= tricksBeforeHeightIncrease) {
    if (move) move->IncreaseHeight();
    tricksSinceLastHeightIncrease = 0;
    effect = kHeightBumpEffects[Random::range(0, 4)];
    landType = "heightBump";
  } else if (timesNoTrickPerformed >= tricksBeforeHeightDecrease) {
    if (move) move->DecreaseHeight();
    timesNoTrickPerformed = 0;
    effect = "LandingLower";
  } else {
    effect = "Landing";
  }
  if (!move) Debug::warning("ScooterController on " + gameObject().name() + " has no track motor; the height stays");
}

void ScooterController::touchdown(const XPStats& r) {
  judgeLanding(r);
  keepUprightOnRamp();

  // A failed landing's points still count: they are banked before any crash.
  if (XPUIMan* hud = XPUIMan::instance.get()) hud->UpdateScore(jumpPoints());

  const bool scored = scoreThisJump >= 1;
  if (scored) {
    tricksSinceLastHeightIncrease += 1;
    timesNoTrickPerformed = 0;
  } else {
    timesNoTrickPerformed += 1;
  }

  std::string effect;
  std::string landType;
  chooseHeightStep(effect, landType);
  startRoutine(playLandingEffect(effect, landType));

  // Only the orientation is reported: the held-button and tail-whip tests come later in the frame.
  if (scored) {
    if (XPGameEvents* events = XPGameEvents::instance.get()) events->PlayerLanded(!hasFallen);
  }

  scoreThisJump = 0;
  pointsCarry_ = 0;
  if (XPGameManager* game = XPGameManager::instance.get()) game->tricksThisGame += 1;
  tricksInRow = 0;
  if (tweenAnims) tweenAnims->TailWhipEnd();
  if (countRotations) countRotations->ResetStuff();
  if (XPUIMan* hud = XPUIMan::instance.get()) hud->UpdatePlusScore("");
}

Routine ScooterController::playLandingEffect(std::string name, std::string landType) {
  if (cantDieCheatMode) {
    // The tutorial shows no landing effects, but still keeps touchdowns apart.
    co_await wait(0.2);
    isPlayingLandingEffect = false;
    co_return;
  }
  isPlayingLandingEffect = true;
  if (landType == "normal") play(landinFeedback);
  if (landType == "heightBump") {
    play(landHeightBumpFeedback);
    // A big landing is felt in the hands too.
    controls().rumblePads({0.35f, 0.8f, 0.2f});
  }
  if (!XPEffects::Instance || !scooterLandParticleLocation) {
    Debug::warning("ScooterController on " + gameObject().name() + ": no effect registry or landing spot; \"" + name +
                   "\" is not shown");
  }
  for (int i = 0; i < 20; ++i) {
    // Read anew for every burst, so they trail the moving rider.
    XPEffects* effects = XPEffects::Instance.get();
    if (effects && scooterLandParticleLocation) {
      effects->PlayAtWorldPosition(name, scooterLandParticleLocation->position(), 1, 0, 0, 0, 0);
    }
    co_await wait(0.03);
  }
  co_await wait(0.2);
  isPlayingLandingEffect = false;
}

void ScooterController::failureTestsAtTouchdown(const TrickInputFrame& input, bool forgiving) {
  // A trick still held as the wheels touch fails the landing, on keys, a pad or an on-screen
  // button alike; the tutorial forgives it.
  if (!forgiving && trickHeldAtTouchdown(input)) hasFallen = true;
  // The one-button trick must be over before the wheels touch.
  if (!canOneButtonTrick) hasFallen = true;
}

void ScooterController::crash() {
  play(crashFeedback);
  controls().rumblePads({0.9f, 0.7f, 0.45f});
  const Vec3 position = man ? man->position() : transform().position();
  const Quat rotation = man ? man->rotation() : transform().rotation();

  if (ragdollTemplate) {
    instantiate(ragdollTemplate, position, rotation);
  } else {
    Debug::warning("ScooterController on " + gameObject().name() + " has no ragdoll template");
  }
  if (scooterTemplate) {
    GameObject& scooter = instantiate(scooterTemplate, position, rotation);
    if (auto* select = scooter.getComponentInChildren<RagdollModelSelect>(true)) {
      XPPlayerManager* players = XPPlayerManager::instance.get();
      select->SetVisible(players ? players->nameOfSelectedScooter : std::string());
    }
    if (auto* body = scooter.getComponentInChildren<RigidBody>()) {
      body->addForce(axes::up * 20.0f, ForceMode::Impulse);
    } else {
      Debug::warning("ScooterController: the loose scooter has no rigid body");
    }
  } else {
    Debug::warning("ScooterController on " + gameObject().name() + " has no scooter template");
  }

  if (mainController) mainController->setActive(false);
  if (XPUIMan* hud = XPUIMan::instance.get()) hud->ClearRunMessages();
  if (XPCamManager* cam = XPCamManager::instance.get()) {
    cam->CameraStopTracking();
  } else {
    Debug::warning("ScooterController: no camera zoom manager to stop following the crash");
  }
  if (XPGameManager* game = XPGameManager::instance.get()) {
    game->EndGame();
  } else {
    Debug::warning("ScooterController: no game manager to end the run");
  }
}

}  // namespace hp
