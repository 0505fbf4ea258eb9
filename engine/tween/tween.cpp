#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"

namespace hp {

void Tween::setDuration(float seconds) {
  if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
    Debug::warning("Tween duration must be a finite number of seconds of 0 or more; using 0");
    seconds = 0.0f;
  }
  duration_ = seconds;
}

void Tween::setDelay(float seconds) {
  if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
    Debug::warning("Tween delay must be a finite number of seconds of 0 or more; using 0");
    seconds = 0.0f;
  }
  delay_ = seconds;
}

void Tween::setLoops(int count, LoopType type) {
  if (count < -1) {
    Debug::warning("Tween loop count below -1 reads as endless looping");
    count = -1;
  }
  loops_ = count == 0 ? 1 : count;
  loopType_ = type;
}

void Tween::setTarget(const Object& target) {
  target_ = Ref<const Object>(&target);
  hasTarget_ = true;
}

float Tween::fullDuration() const {
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return delay_ + duration_ * float(loops_);
}

void Tween::playForward() {
  direction_ = 1;
  playing_ = true;
}

void Tween::playBackwards() {
  direction_ = -1;
  playing_ = true;
}

void Tween::restart() {
  if (killed_) return;
  position_ = 0;
  direction_ = 1;
  playing_ = true;
  completed_ = false;
  if (started_) {
    goTo(0, false);
    onRewound();
  }
}

void Tween::complete() {
  if (killed_ || loops_ < 0) return;
  goTo(fullDuration(), true);
  finish();
}

void Tween::advance(float dt) {
  if (killed_) return;
  // Paused and finished kept tweens too: their target going is their end, or they would stay
  // in the manager for good.
  if (!canWrite()) {
    killed_ = true;
    return;
  }
  if (!playing_) return;
  // A frame of zero time (time scale 0) leaves an unstarted tween untouched.
  if (dt <= 0.0f && !started_ && fullDuration() > 0.0f) return;
  if (direction_ > 0) {
    goTo(position_ + dt, true);
    finish();
  } else {
    goTo(position_ - dt, true);
    if (position_ <= 0.0f) playing_ = false;
  }
}

void Tween::finish() {
  if (killed_ || !completed_ || position_ < fullDuration()) return;
  if (autoKill_ && !nested_) {
    killed_ = true;
  } else {
    playing_ = false;
  }
}

void Tween::goTo(float position, bool fireCallbacks) {
  // Every way of showing the tween comes here (the frame's step, complete, restart, a sequence,
  // game code): one whose target went since its last step dies untouched.
  if (killed_) return;
  if (!canWrite()) {
    killed_ = true;
    return;
  }
  const float full = fullDuration();
  position_ = std::clamp(position, 0.0f, full);
  if (position_ < delay_) {
    // Still waiting: a tween that already ran shows its start values again.
    if (started_) apply(evaluateEase(ease_, 0.0f), 0.0f);
    completed_ = false;
    return;
  }
  if (!started_) {
    started_ = true;
    captureStart();
  }

  float linear = 1.0f;
  if (duration_ > 0.0f) {
    const float t = position_ - delay_;
    float loopIndex = std::floor(t / duration_);
    float local = t - loopIndex * duration_;
    if (loops_ > 0 && loopIndex >= float(loops_)) {
      loopIndex = float(loops_ - 1);
      local = duration_;
    }
    linear = std::clamp(local / duration_, 0.0f, 1.0f);
    if (loopType_ == LoopType::Yoyo && std::fmod(loopIndex, 2.0f) == 1.0f) linear = 1.0f - linear;
    loopIndex_ = loopIndex;
  }
  apply(evaluateEase(ease_, linear), linear);
  if (killed_) return;
  if (fireCallbacks && onUpdate_) onUpdate_();

  if (position_ >= full) {
    if (!completed_) {
      completed_ = true;
      if (fireCallbacks && onComplete_) {
        // A copy: the callback may replace itself or restart this tween.
        const auto callback = onComplete_;
        callback();
      }
    }
  } else {
    completed_ = false;
  }
}

}  // namespace hp
