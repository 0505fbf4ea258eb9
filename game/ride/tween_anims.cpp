#include "game/ride/tween_anims.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "game/ride/log_number.h"

namespace hp {

void TweenAnims::start() {
  // Brings the world's tween system up before the first trick needs it.
  gameObject().world().get<TweenManager>();
}

void TweenAnims::TailWhipStart(float duration) {
  Debug::log("Plahying tail whip" + logNumber(duration));
  if (!tailWhip) {
    Debug::warning("TweenAnims on " + gameObject().name() + " has no tail whip; spin skipped");
    return;
  }
  tailWhip->duration = duration;
  // Not kept: the one-button trick's cooldown is what stops a second spin overlapping this one.
  Tweens::rotateLocalBy(tailWhip->transform(), Vec3(0, 360, 0), duration);
}

void TweenAnims::TailWhipEnd() {
  if (tailWhip) tailWhip->transform().setLocalEulerAngles(Vec3(0, 0, 0));
}

void TweenAnims::BarSpin() {
  if (!barSpin) {
    Debug::warning("TweenAnims on " + gameObject().name() + " has no bar spin");
    return;
  }
  barSpin->restart();
}

}  // namespace hp
