/*
 * Lets game code steer and configure a tween through a handle that may be empty. Playback calls
 * first ask controllable, which turns away inactive and nested tweens. Settings need only a tween,
 * so they still reach a nested one, and they return the handle for chaining.
 */
#include "engine/tween/tween_handle.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/tween/path_tween.h"

namespace hp {

// An inactive handle is refused silently, a nested tween with a warning, because its sequence sets
// its position.
bool TweenHandle::controllable(const char* action) const {
  if (!isActive()) return false;
  if (tween_->nested()) {
    Debug::warning(std::string("Cannot ") + action + " a tween inside a sequence; control the sequence instead");
    return false;
  }
  return true;
}

void TweenHandle::kill(bool complete) {
  if (!controllable("kill")) return;
  if (complete) tween_->complete();
  // Needed after complete too: with auto-kill off the tween would only pause at its end, and an
  // endless one ignores complete and stops where it is.
  tween_->kill();
}

void TweenHandle::pause() {
  if (controllable("pause")) tween_->pause();
}
// Resumes in the current direction, unlike playForward and playBackwards, which set it.
void TweenHandle::play() {
  if (controllable("play")) tween_->play();
}
void TweenHandle::restart() {
  if (controllable("restart")) tween_->restart();
}
void TweenHandle::playForward() {
  if (controllable("play forward")) tween_->playForward();
}
void TweenHandle::playBackwards() {
  if (controllable("play backwards")) tween_->playBackwards();
}
void TweenHandle::complete() {
  if (controllable("complete")) tween_->complete();
}

TweenHandle& TweenHandle::setEase(Ease ease) {
  if (tween_) tween_->setEase(ease);
  return *this;
}
TweenHandle& TweenHandle::setDelay(float seconds) {
  if (tween_) tween_->setDelay(seconds);
  return *this;
}
// A sequence measures a tween when it adopts it, so a later change does not shift the items around
// it.
TweenHandle& TweenHandle::setDuration(float seconds) {
  if (tween_) tween_->setDuration(seconds);
  return *this;
}
TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
  if (tween_) tween_->setLoops(count, type);
  return *this;
}
TweenHandle& TweenHandle::setIgnoreTimeScale(bool ignore) {
  if (tween_) tween_->setIgnoreTimeScale(ignore);
  return *this;
}
TweenHandle& TweenHandle::setTarget(const Object& target) {
  if (tween_) tween_->setTarget(target);
  return *this;
}
TweenHandle& TweenHandle::setAutoKill(bool autoKill) {
  if (tween_) tween_->setAutoKill(autoKill);
  return *this;
}
TweenHandle& TweenHandle::onUpdate(std::function<void()> callback) {
  if (tween_) tween_->setOnUpdate(std::move(callback));
  return *this;
}
// There is one slot, so a second call replaces the first, including the callback through which
// TweenAnimation raises `completed`.
TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
  if (tween_) tween_->setOnComplete(std::move(callback));
  return *this;
}
TweenHandle& TweenHandle::onWaypoint(std::function<void(int)> callback) {
  // The cast gives null for an empty handle as well, so the branch below checks tween_ before
  // warning.
  if (auto* path = dynamic_cast<PathTween*>(tween_.get())) {
    path->setOnWaypoint(std::move(callback));
  } else if (tween_) {
    Debug::warning("Only path tweens pass waypoints; the waypoint callback is ignored");
  }
  return *this;
}

}  // namespace hp
