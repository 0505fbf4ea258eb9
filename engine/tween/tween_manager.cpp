#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/world.h"

namespace hp {

void TweenManager::onPhase(FramePhase phase) {
  if (phase != FramePhase::AfterRoutines) return;
  const TimeState& time = World::current().time();
  // Unscaled time is capped like scaled time, so a stall does not fling tweens to their end.
  const double unscaled = std::min(time.unscaledDeltaTime, time.maximumDeltaTime);
  advance(float(time.deltaTime), float(unscaled));
}

void TweenManager::add(std::shared_ptr<Tween> tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::advance(float scaledDeltaTime, float unscaledDeltaTime) {
  advancing_ = true;
  // By index: callbacks may add tweens, which then take their first step this same frame.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    const std::shared_ptr<Tween> tween = tweens_[i];
    if (tween->killed() || tween->nested()) continue;
    tween->advance(tween->ignoresTimeScale() ? unscaledDeltaTime : scaledDeltaTime);
  }
  advancing_ = false;
  sweep();
}

void TweenManager::sweep() {
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->killed() || t->nested(); });
}

std::size_t TweenManager::liveCount() const {
  return std::size_t(std::count_if(tweens_.begin(), tweens_.end(),
                                   [](const std::shared_ptr<Tween>& t) { return !t->killed() && !t->nested(); }));
}

int TweenManager::killTweensOf(const Object& target) {
  int killed = 0;
  for (const auto& tween : tweens_) {
    if (tween->killed() || !tween->boundTo(target)) continue;
    tween->kill();
    ++killed;
  }
  if (!advancing_) sweep();
  return killed;
}

void TweenManager::killAll() {
  for (const auto& tween : tweens_) tween->kill();
  if (!advancing_) sweep();
}

}  // namespace hp
