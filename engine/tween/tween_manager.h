#pragma once
// The world system that owns every live tween and advances it once per frame, after routines
// resume: by the scaled frame time, or the unscaled one for tweens that ignore the time scale.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/tween/tween.h"

namespace hp {

class TweenManager : public System {
 public:
  TweenManager() = default;

  void onPhase(FramePhase phase) override;

  /// Takes a new tween into the frame loop.
  void add(std::shared_ptr<Tween> tween);
  /// One frame's step; the world calls it with its frame times.
  void advance(float scaledDeltaTime, float unscaledDeltaTime);

  /// Tweens that are neither killed nor inside a sequence.
  std::size_t liveCount() const;
  /// Kills every tween bound to `target`; returns how many.
  int killTweensOf(const Object& target);
  void killAll();

 private:
  void sweep();

  std::vector<std::shared_ptr<Tween>> tweens_;
  bool advancing_ = false;
};

}  // namespace hp
