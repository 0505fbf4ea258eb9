/*
 * Compares inAir with its value from the previous lateUpdate, so a touchdown sets the trigger
 * once, not on every grounded frame.
 */
#include "content/riders/landing_cue.h"

#include "content/riders/rider_poses.h"
#include "engine/anim/animator.h"
#include "game/ride/scooter_controller.h"

namespace hp::content {

void LandingCue::lateUpdate() {
  if (!rider) return;
  const bool inAir = rider->inAir;
  if (wasInAir_ && !inAir && body) body->setTrigger(kLandTrigger);
  wasInAir_ = inAir;
}

}  // namespace hp::content
