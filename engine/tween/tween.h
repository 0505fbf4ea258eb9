#pragma once
// One running tween: a timeline of delay, then `loops` plays of `duration` seconds, rendered
// through the eased progress of the current play. Subclasses say what a progress value means
// (a float through a setter, a transform's position, a child timeline ...). Game code holds
// tweens through TweenHandle; the TweenManager owns and advances them.
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace hp {

enum class LoopType {
  Restart,  // every play runs from the start values to the end values
  Yoyo,     // every second play runs back from the end values to the start values
};

class Tween {
 public:
  Tween() = default;
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings. Changing the timeline (duration, delay, loops) is meant for before the first play.
  float duration() const { return duration_; }
  void setDuration(float seconds);
  float delay() const { return delay_; }
  void setDelay(float seconds);
  Ease ease() const { return ease_; }
  void setEase(Ease ease) { ease_ = ease; }
  int loops() const { return loops_; }
  /// `count` plays in all; -1 plays for ever. 0 counts as 1.
  void setLoops(int count, LoopType type);
  LoopType loopType() const { return loopType_; }
  bool ignoresTimeScale() const { return ignoreTimeScale_; }
  void setIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
  /// An auto-killed tween is removed when it completes; otherwise it stays, paused at its end.
  bool autoKill() const { return autoKill_; }
  void setAutoKill(bool autoKill) { autoKill_ = autoKill; }
  /// Binds the tween to an object: once that object is destroyed the tween is killed without
  /// touching it again.
  void setTarget(const Object& target);
  bool hasTarget() const { return hasTarget_; }
  bool boundTo(const Object& target) const { return hasTarget_ && target_.get() == &target; }
  bool targetLost() const { return hasTarget_ && !target_; }
  /// Whether it may still write: its target and the objects it writes all exist.
  bool canWrite() const { return !targetLost() && writable(); }

  void setOnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); }
  void setOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

  // Playback.
  bool killed() const { return killed_; }
  bool playing() const { return playing_ && !killed_; }
  bool completed() const { return completed_; }
  bool started() const { return started_; }
  bool playingBackwards() const { return direction_ < 0; }
  /// Seconds into the timeline, delay included.
  float position() const { return position_; }
  /// Delay plus every play; infinity for endless loops.
  float fullDuration() const;

  void kill() { killed_ = true; }
  void pause() { playing_ = false; }
  void play() { playing_ = true; }
  void playForward();
  void playBackwards();
  /// Back to the start values (when it has started) and playing forward from the beginning.
  void restart();
  /// Jumps to the end, firing onComplete once.
  void complete();

  /// Moves along the timeline by `dt` seconds in the current direction (the manager's step).
  void advance(float dt);
  /// Renders the timeline at `position` seconds; callbacks fire when `fireCallbacks`.
  void goTo(float position, bool fireCallbacks);

  /// Set by a sequence that adopted this tween; it then drives the tween itself.
  bool nested() const { return nested_; }
  void markNested() { nested_ = true; }

 protected:
  /// Reads the values the tween starts from; runs once, when the tween first starts playing.
  virtual void captureStart() {}
  /// Shows the tween at eased progress `easedProgress` (0 = start, 1 = end) of its current play;
  /// `linearProgress` is the progress before the ease.
  virtual void apply(float easedProgress, float linearProgress) = 0;
  /// Whether the objects it writes still exist (beyond the bound target).
  virtual bool writable() const { return true; }
  /// Called when the tween is moved back to its beginning (sequences rewind their children).
  virtual void onRewound() {}

  /// Which play of the loops is showing (0 for the first).
  float loopIndex() const { return loopIndex_; }

  float duration_ = 0;

 private:
  void finish();

  float delay_ = 0;
  Ease ease_ = kDefaultEase;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool ignoreTimeScale_ = false;
  bool autoKill_ = true;
  bool hasTarget_ = false;
  Ref<const Object> target_;
  std::function<void()> onUpdate_;
  std::function<void()> onComplete_;

  float position_ = 0;
  float loopIndex_ = 0;
  int direction_ = 1;
  bool playing_ = true;
  bool killed_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool nested_ = false;
};

}  // namespace hp
