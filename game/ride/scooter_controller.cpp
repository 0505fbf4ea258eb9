#include "game/ride/scooter_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/feedback/feedback_player.h"
#include "game/frontend/xp_player_manager.h"
#include "game/frontend/xp_unlock_manager.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/ride/count_rotations.h"
#include "game/ride/gear_boosts.h"
#include "game/ride/man_anim.h"
#include "game/ride/tween_anims.h"

namespace hp {

void ScooterController::start() {
  Debug::log("Scooter controller start called");
  countRotations = gameObject().getComponent<CountRotations>();
  tweenAnims = gameObject().getComponent<TweenAnims>();
  if (!gear) gear = gameObject().getComponent<GearBoosts>();
  thisTransform = transform();
  animation = man ? man->gameObject().getComponent<ManAnim>() : nullptr;
  if (!animation) Debug::warning("ScooterController on " + gameObject().name() + ": the rider body has no ManAnim");
  currentRotateSpeedVertical = 0;
  currentRotateSpeedHorizontal = 0;
}

const XPStats& ScooterController::riderRecord() {
  XPPlayerManager* players = XPPlayerManager::instance.get();
  if (players && players->currentPlayer) return *players->currentPlayer;
  if (!warnedNoRecord_) {
    warnedNoRecord_ = true;
    Debug::warning("ScooterController: no current rider record; riding with the default one");
  }
  return fallbackRecord_;
}

void ScooterController::refreshTuning(const XPStats& r) {
  rotateSpeedVertical = r.rotateSpeedVertical * 0.7f;
  rotateSpeedHorizontal = r.rotateSpeedHorizontal;
  speedUpOverSpin = r.speedUpOverSpin;
  slowDownOverSpin = r.slowDownOverSpin;
  tricksBeforeHeightIncrease = XPStats::staticMaxTricks - r.tricksInRowBeforeHeight;
  tricksBeforeHeightDecrease = r.tricksInRowBeforeHeightDecrease;
}

void ScooterController::update() {
  XPGameManager* game = XPGameManager::instance.get();
  if (!game || !game->isPlaying) {
    toggles_.clear();
    return;
  }
  // A paused run stands still: a held trick earns nothing, nothing turns and nothing is counted.
  if (game->isPaused) return;
  const float dt = Time::deltaTime();

  if (skateLoop) skateLoop->volume = inAir ? 0.0f : 1.0f;

  const XPStats& r = riderRecord();
  refreshTuning(r);
  const TrickInputFrame input = gatherInput();

  const bool touchedDown = !inAir && prevWasInAir;
  // The whole touchdown is judged under the protection it started with: the landing that
  // completes the tutorial lifts the protection half-way through its own frame.
  const bool forgiving = cantDieCheatMode;
  if (touchedDown && !isPlayingLandingEffect) touchdown(r);

  if (canDoTrick) readTrickInput(input);

  thisTransform->rotate(axes::forward, currentRotateSpeedVertical * dt);
  thisTransform->rotate(axes::up, currentRotateSpeedHorizontal * dt);

  if (!inAir) keepUprightOnRamp();

  if (touchedDown) {
    failureTestsAtTouchdown(input, forgiving);
    // Whatever was toggled on stays with the jump it was on: the next one starts clean.
    toggles_.clear();
  }
  if (hasFallen && !forgiving) crash();

  prevWasInAir = inAir;
  if (hasFallen && forgiving) hasFallen = false;
}

TrickInputFrame ScooterController::gatherInput() {
  const ControlSettings& settings = controls();
  if (settings.toggleTricks() != toggling_) {
    toggling_ = settings.toggleTricks();
    toggles_.clear();
  }
  if (toggling_) toggles_.update(settings);
  TrickInputFrame input = hp::readTrickInput(toggling_ ? &toggles_ : nullptr);
  if (XPUIMan* hud = XPUIMan::instance.get()) input.button = hud->currentButtonDown;
  input.airborne = inAir;
  input.unlocked = [this](std::string_view name) {
    XPGameManager* game = XPGameManager::instance.get();
    XPUnlockManager* unlocks = game ? game->unlocks.get() : nullptr;
    if (!unlocks) {
      if (!warnedNoUnlocks_) Debug::warning("ScooterController: no unlock manager; every locked trick stays locked");
      warnedNoUnlocks_ = true;
      return false;
    }
    return unlocks->CheckIfUnlocked(std::string(name));
  };
  return input;
}

void ScooterController::readTrickInput(const TrickInputFrame& input) {
  const TrickChoice choice = chooseTrick(input);
  currentTrick = choice.trick;
  if (choice.oneButton) {
    startOneButtonTrick();
    // A toggled one-button trick is a tap: it plays on by itself.
    toggles_.endDirection();
  }
  applySpeedStep(choice.step);

  UpdateScore();

  if (currentTrick != Trick::NONE && currentTrick != previousTrick) {
    startRoutine(playTrick(choice.pausePoint, currentTrick, choice.animSpeed));
  }
  if (currentTrick == Trick::NONE) {
    const float t = slowDownOverSpin * Time::deltaTime();
    currentRotateSpeedVertical = lerpClamped(currentRotateSpeedVertical, 0.0f, t);
    currentRotateSpeedHorizontal = lerpClamped(currentRotateSpeedHorizontal, 0.0f, t);
    if (animation) animation->Play(1);
    previousTrick = Trick::NONE;
  }
}

void ScooterController::applySpeedStep(SpeedStep step) {
  // Only the row's own speed moves; the other one holds while any trick is held.
  const float t = speedUpOverSpin * Time::deltaTime();
  if (step == SpeedStep::Vertical) {
    currentRotateSpeedVertical = lerpClamped(currentRotateSpeedVertical, rotateSpeedVertical, t);
  } else if (step == SpeedStep::Horizontal) {
    currentRotateSpeedHorizontal = lerpClamped(currentRotateSpeedHorizontal, rotateSpeedHorizontal, t);
  }
}

void ScooterController::play(const Ref<FeedbackPlayer>& feedback) {
  if (feedback) feedback->play();  // feedbacks are optional dressing; a missing one is skipped
}

void ScooterController::keepUprightOnRamp() {
  // Facing one way or the other along the track; pitch and roll never survive the ramp.
  const float yaw = thisTransform->localEulerAngles().y;
  thisTransform->setLocalEulerAngles(yaw > 100 && yaw < 300 ? Vec3(0, 180, 0) : Vec3(0, 0, 0));
}

}  // namespace hp
