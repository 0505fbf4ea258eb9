#pragma once
// How game code holds a tween: control (kill, pause, play, restart, backwards), state and
// chainable settings. A handle stays safe to use after its tween is killed; it then reads as
// inactive and its controls do nothing.
#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace hp {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

  /// Not killed (a completed tween that is not auto-killed stays active).
  bool isActive() const { return tween_ && !tween_->killed(); }
  bool isPlaying() const { return isActive() && tween_->playing(); }
  bool isComplete() const { return tween_ && tween_->completed(); }
  /// Seconds into the timeline, delay included.
  float elapsed() const { return tween_ ? tween_->position() : 0.0f; }
  float duration() const { return tween_ ? tween_->duration() : 0.0f; }
  explicit operator bool() const { return isActive(); }

  /// Stops the tween for good; with `complete` it first jumps to its end (onComplete fires).
  void kill(bool complete = false);
  void pause();
  void play();
  void restart();
  void playForward();
  void playBackwards();
  /// Jumps to the end; onComplete fires once.
  void complete();

  TweenHandle& setEase(Ease ease);
  TweenHandle& setDelay(float seconds);
  TweenHandle& setDuration(float seconds);
  TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
  TweenHandle& setIgnoreTimeScale(bool ignore = true);
  TweenHandle& setTarget(const Object& target);
  TweenHandle& setAutoKill(bool autoKill);
  TweenHandle& onUpdate(std::function<void()> callback);
  TweenHandle& onComplete(std::function<void()> callback);
  /// Path tweens only: called with the index of each waypoint passed.
  TweenHandle& onWaypoint(std::function<void(int)> callback);

  Tween* tween() const { return tween_.get(); }
  const std::shared_ptr<Tween>& shared() const { return tween_; }

 private:
  /// Controls act on whole sequences, not on the tweens inside one.
  bool controllable(const char* action) const;

  std::shared_ptr<Tween> tween_;
};

}  // namespace hp
