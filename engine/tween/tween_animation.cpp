/*
 * Builds one tween from the component's settings and passes the play controls on to it. start and
 * each control go through ensureTween, so whichever comes first builds the tween, and the settings
 * are read at that moment. Auto-kill is switched off, which leaves the tween paused at its end,
 * ready to be replayed until onDestroy kills it.
 */
#include "engine/tween/tween_animation.h"

#include <memory>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tweens.h"

namespace hp {

// Has to come before the tween is built: a Fade lacking either function builds nothing, and there
// is no second attempt.
void TweenAnimation::setFadeTarget(const Object& owner, std::function<Color()> getter,
                                   std::function<void(Color)> setter) {
  fadeOwner_ = Ref<const Object>(&owner);
  // Tells an owner that was destroyed from one that was never given.
  hasFadeOwner_ = true;
  fadeGetter_ = std::move(getter);
  fadeSetter_ = std::move(setter);
}

void TweenAnimation::start() { ensureTween(); }

// The completion callback captures `this`, so the tween must not outlive the component.
void TweenAnimation::onDestroy() { tween_.kill(); }

bool TweenAnimation::ensureTween() {
  if (tween_.isActive()) return true;
  // Built once: a tween that was killed (its fade target went away) is not rebuilt.
  if (built_) return false;
  // Set before building, so a failed build counts as well and its warning is not repeated.
  built_ = true;
  tween_ = build();
  if (!tween_.isActive()) return false;
  tween_.setDelay(delay).setEase(ease).setLoops(loops, loopType).setIgnoreTimeScale(ignoreTimeScale);
  tween_.setAutoKill(false);
  // A Fade may already be bound to its owner, which must not be replaced.
  if (!tween_.tween()->hasTarget()) tween_.setTarget(gameObject());
  tween_.onComplete([this] { completed.raise(); });
  if (!autoPlay) tween_.pause();
  return true;
}

TweenHandle TweenAnimation::build() {
  Transform& t = transform();
  switch (kind) {
    case TweenAnimationKind::Move:
      // The offset is added to the position at build time: from x = 3, an endValue x of 2 ends at
      // 5.
      return relative ? Tweens::move(t, t.position() + endValue, duration) : Tweens::move(t, endValue, duration);
    case TweenAnimationKind::LocalMove:
      return relative ? Tweens::moveLocal(t, t.localPosition() + endValue, duration)
                      : Tweens::moveLocal(t, endValue, duration);
    case TweenAnimationKind::Scale:
      return relative ? Tweens::scale(t, t.localScale() + endValue, duration) : Tweens::scale(t, endValue, duration);
    case TweenAnimationKind::Rotate:
      return relative ? Tweens::rotateLocalBy(t, endValue, duration) : Tweens::rotateTo(t, endValue, duration);
    case TweenAnimationKind::Fade: {
      if (!fadeGetter_ || !fadeSetter_) {
        Debug::warning(gameObject().name() + " has a fade animation with no colour to fade; it does nothing");
        return {};
      }
      TweenHandle fade = Tweens::fade(fadeGetter_, fadeSetter_, endAlpha, duration);
      if (hasFadeOwner_) {
        if (const Object* owner = fadeOwner_.get()) {
          fade.setTarget(*owner);
        } else {
          // Dropping the handle would not stop the tween, whose setter writes to the destroyed
          // owner.
          fade.kill();
          return {};
        }
      }
      return fade;
    }
    case TweenAnimationKind::PunchPosition: return Tweens::punchPosition(t, endValue, duration, vibrato, elasticity);
    case TweenAnimationKind::PunchScale: return Tweens::punchScale(t, endValue, duration, vibrato, elasticity);
    case TweenAnimationKind::PunchRotation: return Tweens::punchRotation(t, endValue, duration, vibrato, elasticity);
  }
  return {};
}

void TweenAnimation::restart() {
  if (ensureTween()) tween_.restart();
}

void TweenAnimation::playForward() {
  if (ensureTween()) tween_.playForward();
}

// At position 0 there is nothing to run back through, so the next step stops the tween.
void TweenAnimation::playBackwards() {
  if (ensureTween()) tween_.playBackwards();
}

void TweenAnimation::play() {
  if (ensureTween()) tween_.play();
}

// Pausing before start builds the tween paused, and start then does not resume it.
void TweenAnimation::pause() {
  if (ensureTween()) tween_.pause();
}

}  // namespace hp
