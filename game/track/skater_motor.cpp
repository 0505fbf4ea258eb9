#include "game/track/skater_motor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "game/gameflow/xp_cam_manager.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/ride/ride_clock.h"
#include "game/ride/scooter_controller.h"
#include "game/track/track_role.h"

namespace hp {

void SkaterMotor::awake() {
  // The motor decides the speed and direction before each step, so it advances the follower
  // itself rather than letting it run on its own clock.
  autoAdvance = false;
  controlPointReached.subscribe(this, &SkaterMotor::OnCPReached);
}

void SkaterMotor::update() {
  if (!spline()) return;
  // The drive and the travel it gives were tuned frame by frame at 60 frames a second; a longer
  // frame takes as many steps, so a swing reaches as high and lasts as long at 30.
  const int steps = ride_clock::referenceSteps();
  const float stepTime = Time::deltaTime() / float(steps);
  for (int i = 0; i < steps; ++i) step(stepTime);
}

void SkaterMotor::step(float stepTime) {
  speed = std::fabs(axis) * MaxSpeed;
  direction = axis >= 0.0f ? SplineDirection::Forward : SplineDirection::Backward;
  advance(stepTime);
  easeDrive(stepTime);
}

void SkaterMotor::easeDrive(float stepTime) {
  if (stepTime <= 0.0f) return;
  const auto ease = [this](float dt) {
    reversal_.elapsed = std::min(reversal_.elapsed + dt, reversal_.duration);
    const bool done = !(reversal_.duration > 0.0f) || reversal_.elapsed >= reversal_.duration;
    const float linear = done ? 1.0f : std::clamp(reversal_.elapsed / reversal_.duration, 0.0f, 1.0f);
    axis = reversal_.from + (reversal_.to - reversal_.from) * evaluateEase(Ease::InOutQuad, linear);
    if (done) reversal_.running = false;
  };
  // A reversal still running takes its step first, and one that this step's travel started takes
  // its first step at once, from where the other left the drive: the swing is timed from the
  // start of the step that passed the bottom.
  if (reversal_.running) ease(stepTime);
  if (reversal_.pending) {
    reversal_.pending = false;
    reversal_.running = true;
    reversal_.from = axis;
    reversal_.to = reversal_.nextTo;
    reversal_.duration = reversal_.nextDuration;
    reversal_.elapsed = 0;
    ease(stepTime);
  }
}

const XPHeightStats* SkaterMotor::currentRow(const char* usedFor) const {
  if (indexOfLookUpTable >= 0 && indexOfLookUpTable < std::int32_t(heightTable.size())) {
    return &heightTable[std::size_t(indexOfLookUpTable)];
  }
  Debug::error(gameObject().name() + ": no height row " + std::to_string(indexOfLookUpTable) + " of " +
               std::to_string(heightTable.size()) + " for the " + usedFor);
  return nullptr;
}

void SkaterMotor::OnCPReached(GameObject& point) {
  const TrackRole role = trackRoleOf(point);
  const bool forward = direction == SplineDirection::Forward;

  if (role == TrackRole::Reversal) {
    if (const XPHeightStats* row = currentRow("reversal")) {
      // Eased to the opposite sign: the rider slows, stops halfway through and comes back at full
      // speed as the ease ends. Nothing stops it; the next pass starts the next one.
      reversal_.pending = true;
      reversal_.nextTo = forward ? -1.0f : 1.0f;
      reversal_.nextDuration = row->easeTime;
      MaxSpeed = row->speed;
    }
  }
  if (role == TrackRole::FirstCamera && camZoomsInAndOut) moveCameraHolder(forward ? -25.0f : -35.0f);
  if (role == TrackRole::SecondCamera && camZoomsInAndOut) moveCameraHolder(forward ? -35.0f : -25.0f);
  if (role == TrackRole::FirstLip) {
    if (forward) {
      setInAir(false);
      zoomCamera(false);
    } else {
      zoomCamera(true);
      setInAir(true);
    }
  }
  if (role == TrackRole::SecondLip) {
    if (forward) {
      zoomCamera(true);
      setInAir(true);
    } else {
      setInAir(false);
      zoomCamera(false);
    }
  }
}

void SkaterMotor::moveCameraHolder(float localX) {
  if (!cameraHolder) {
    Debug::warning(gameObject().name() + ": no camera holder to move");
    return;
  }
  Tweens::moveLocalX(*cameraHolder, localX, 1.0f);
}

void SkaterMotor::zoomCamera(bool isIn) {
  if (!XPCamManager::instance) {
    Debug::warning(gameObject().name() + ": no camera zoom manager to zoom");
    return;
  }
  XPCamManager::instance->ChangeCamFOV(isIn);
}

void SkaterMotor::setInAir(bool inAir) {
  if (!controller) {
    Debug::warning(gameObject().name() + ": no rider controller to flag takeoff or landing");
    return;
  }
  controller->inAir = inAir;
}

void SkaterMotor::showHeight(float height) {
  if (!XPUIMan::instance) {
    Debug::warning(gameObject().name() + ": no heads-up display to show the height");
    return;
  }
  XPUIMan::instance->UpdateHeight(height);
}

void SkaterMotor::SetStartHeight() {
  if (heightTable.empty()) {
    Debug::error(gameObject().name() + ": the place has no height rows");
    return;
  }
  showHeight(heightTable.front().height);
  if (XPGameManager::instance) XPGameManager::instance->ReachedHeight(heightTable.front().height);
}

void SkaterMotor::IncreaseHeight() {
  const std::int32_t top = std::int32_t(heightTable.size()) - 1;
  if (indexOfLookUpTable >= top) return;
  ++indexOfLookUpTable;
  const XPHeightStats* row = currentRow("height step");
  if (!row) return;
  showHeight(row->height);
  if (XPGameManager::instance) {
    XPGameManager::instance->ReachedHeight(row->height);
  } else {
    Debug::warning(gameObject().name() + ": no game manager to keep the best height");
  }
}

void SkaterMotor::DecreaseHeight() {
  if (indexOfLookUpTable <= 0) return;
  --indexOfLookUpTable;
  if (const XPHeightStats* row = currentRow("height step")) showHeight(row->height);
}

void SkaterMotor::SetCamUp() {
  if (camZoomsInAndOut) moveCameraHolder(-35.0f);
}

void SkaterMotor::SetCamDown() {
  if (camZoomsInAndOut) moveCameraHolder(-25.0f);
}

}  // namespace hp
