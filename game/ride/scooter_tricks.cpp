#include <string>

#include "engine/core/debug.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/ride/count_rotations.h"
#include "game/ride/man_anim.h"
#include "game/ride/scooter_controller.h"
#include "game/ride/tween_anims.h"
#include "game/ride/xp_game_helper.h"

namespace hp {

std::int32_t ScooterController::pointsForTricks(Trick trick) {
  Debug::log("trick is " + std::string(trickIdentifier(trick)));
  return trickPoints(trick);
}

Routine ScooterController::playTrick(float pausePoint, Trick trick, float animSpeed) {
  if (XPUIMan* hud = XPUIMan::instance.get()) hud->UpdateInfoOne(trickDisplayName(trick));
  if (animation) animation->Play(animSpeed);
  previousTrick = trick;
  if (animation) animation->AnimimateTrigger(std::string(trickIdentifier(trick)));
  Debug::log("pausing anim");
  co_await wait(pausePoint);

  // Holds the pose; the first frame without a trick lets it play on.
  if (animation) animation->Pause();
  co_await wait(0.1);

  // Read from what is held now, not from the trick this routine started with: a new trick only
  // extends the streak if it is still (or another one is) held here, after a full turn.
  const bool newTrickHeld = currentTrick != Trick::NONE && currentTrick != previousRealTrick;
  const float spin = countRotations ? countRotations->angle_y : 0.0f;
  const float flip = countRotations ? countRotations->angle_z : 0.0f;
  if (newTrickHeld && spin > 360) {
    Debug::log("add current trick Y");
    tricksInRow += 1;
    play(airFeedback);
  }
  if (newTrickHeld && flip > 360) {
    Debug::log("add current trick Z");
    tricksInRow += 1;
    play(airFeedback);
  }
  previousRealTrick = trick;
}

void ScooterController::startOneButtonTrick() {
  if (!canOneButtonTrick) return;  // still whipping: the held input scores but does not restart it
  const float duration = XPGameHelper::GetDurationOfAnimationByStats(rotateSpeedHorizontal);
  if (tweenAnims) {
    tweenAnims->TailWhipStart(duration);
  } else {
    Debug::warning("ScooterController on " + gameObject().name() + " has no TweenAnims; the tail whip does not spin");
  }
  startRoutine(Cooldown(duration));
}

Routine ScooterController::Cooldown(float duration) {
  canOneButtonTrick = false;
  co_await wait(duration);
  canOneButtonTrick = true;
}

Routine ScooterController::cantInteruptTrick(float time) {
  canDoTrick = false;
  co_await wait(time);
  canDoTrick = true;
}

}  // namespace hp
