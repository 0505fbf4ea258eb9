#include "engine/ui/animated_text.h"

#include "engine/core/comfort.h"
#include "engine/core/time.h"

namespace hp {

std::vector<TextAnimationStep> AnimatedText::pop(float duration) {
  return {{duration * 0.4f, 1.0f, 1.3f, 1.0f, 1.0f, true}, {duration * 0.6f, 1.3f, 1.0f, 1.0f, 1.0f, true}};
}

std::vector<TextAnimationStep> AnimatedText::fadeIn(float duration) {
  return {{duration, 1.0f, 1.0f, 0.0f, 1.0f, false}};
}

void AnimatedText::play() {
  step_ = 0;
  stepTime_ = 0.0f;
  if (steps.empty()) {
    stop();
    return;
  }
  playing_ = true;
  applyStep(0.0f);
}

void AnimatedText::stop() {
  playing_ = false;
  setAnimatedScale(1.0f);
  setAnimatedAlpha(1.0f);
}

void AnimatedText::onEnable() {
  if (playOnEnable) play();
}

void AnimatedText::update() {
  if (!playing_) return;
  // The steps are open to content: replaced by fewer while playing, the animation ends at rest.
  if (step_ >= int(steps.size())) {
    stop();
    return;
  }
  stepTime_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Steps of no length pass at once; a long frame may cross several steps.
  while (stepTime_ >= steps[step_].duration) {
    if (step_ + 1 >= int(steps.size())) {
      applyStep(1.0f);
      playing_ = false;
      return;
    }
    stepTime_ -= steps[step_].duration;
    ++step_;
  }
  applyStep(stepTime_ / steps[step_].duration);
}

void AnimatedText::applyStep(float t) {
  const TextAnimationStep& s = steps[step_];
  t = clamp01(t);
  const float e = s.easeOut ? 1.0f - (1.0f - t) * (1.0f - t) : t;
  // Growing and shrinking is motion; fading is not.
  setAnimatedScale(1.0f + scaledMotion(s.fromScale + (s.toScale - s.fromScale) * e - 1.0f));
  setAnimatedAlpha(s.fromAlpha + (s.toAlpha - s.fromAlpha) * e);
}

}  // namespace hp
