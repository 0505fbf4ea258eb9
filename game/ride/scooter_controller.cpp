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
#include "game/ride/ride_clock.h"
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

  SpeedChange change = SpeedChange::Hold;
  if (canDoTrick) change = readTrickInput(input);
  turn(change, dt);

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

ScooterController::SpeedChange ScooterController::readTrickInput(const TrickInputFrame& input) {
  const TrickChoice choice = chooseTrick(input);
  currentTrick = choice.trick;
  if (choice.oneButton) {
    startOneButtonTrick();
    // A toggled one-button trick is a tap: it plays on by itself.
    toggles_.endDirection();
  }

  UpdateScore();

  if (currentTrick != Trick::NONE && currentTrick != previousTrick) {
    startRoutine(playTrick(choice.pausePoint, currentTrick, choice.animSpeed));
  }
  if (currentTrick == Trick::NONE) {
    if (animation) animation->Play(1);
    previousTrick = Trick::NONE;
    return SpeedChange::Decay;
  }
  // Only the row's own speed moves; the other one holds while any trick is held.
  if (choice.step == SpeedStep::Vertical) return SpeedChange::BuildVertical;
  if (choice.step == SpeedStep::Horizontal) return SpeedChange::BuildHorizontal;
  return SpeedChange::Hold;
}

void ScooterController::turn(SpeedChange change, float deltaTime) {
  // The speeds close a share of their distance each step and the counter sums each step's turn,
  // both tuned on 60 frames a second; a longer frame runs as many such steps, so a jump at 30
  // frames a second turns, and is counted, as it does at 60.
  const int steps = ride_clock::referenceSteps();
  const float stepTime = deltaTime / float(steps);
  for (int i = 0; i < steps; ++i) {
    changeSpeeds(change, stepTime);
    thisTransform->rotate(axes::forward, currentRotateSpeedVertical * stepTime);
    thisTransform->rotate(axes::up, currentRotateSpeedHorizontal * stepTime);
    if (!inAir) keepUprightOnRamp();
    // The counter's own update takes the last step.
    if (i + 1 < steps && countRotations) countRotations->sample();
  }
}

void ScooterController::changeSpeeds(SpeedChange change, float stepTime) {
  switch (change) {
    case SpeedChange::Hold: return;
    case SpeedChange::Decay: {
      const float t = slowDownOverSpin * stepTime;
      currentRotateSpeedVertical = lerpClamped(currentRotateSpeedVertical, 0.0f, t);
      currentRotateSpeedHorizontal = lerpClamped(currentRotateSpeedHorizontal, 0.0f, t);
      return;
    }
    case SpeedChange::BuildVertical:
      currentRotateSpeedVertical =
          lerpClamped(currentRotateSpeedVertical, rotateSpeedVertical, speedUpOverSpin * stepTime);
      return;
    case SpeedChange::BuildHorizontal:
      currentRotateSpeedHorizontal =
          lerpClamped(currentRotateSpeedHorizontal, rotateSpeedHorizontal, speedUpOverSpin * stepTime);
      return;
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
