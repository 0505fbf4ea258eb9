/*
 * Creates each kind of tween, sets its duration and puts it on the current world's TweenManager,
 * which steps it from then on. The handle returned shares ownership with the manager, so it can
 * still be asked for state after the manager has dropped the tween. Start values are not read here
 * but when the tween first plays, which leaves room for chained settings such as a delay or an
 * ease. SequenceHandle's methods pass items on to the Sequence it holds.
 */
#include "engine/tween/tweens.h"

#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace hp {

// On a default-made handle sequence_ is null, so this and the other chained calls below do nothing
// and still return the handle. Sequence's bool result is dropped to keep the chain going. The item
// is shared, not copied: the caller's handle still refers to the same tween.
SequenceHandle& SequenceHandle::append(const TweenHandle& tween) {
  if (sequence_) sequence_->append(tween.shared());
  return *this;
}
SequenceHandle& SequenceHandle::join(const TweenHandle& tween) {
  if (sequence_) sequence_->join(tween.shared());
  return *this;
}
SequenceHandle& SequenceHandle::insert(float atSeconds, const TweenHandle& tween) {
  if (sequence_) sequence_->insert(atSeconds, tween.shared());
  return *this;
}
SequenceHandle& SequenceHandle::appendInterval(float seconds) {
  if (sequence_) sequence_->appendInterval(seconds);
  return *this;
}
SequenceHandle& SequenceHandle::prependInterval(float seconds) {
  if (sequence_) sequence_->prependInterval(seconds);
  return *this;
}
SequenceHandle& SequenceHandle::appendCallback(std::function<void()> callback) {
  if (sequence_) sequence_->appendCallback(std::move(callback));
  return *this;
}
SequenceHandle& SequenceHandle::insertCallback(float atSeconds, std::function<void()> callback) {
  if (sequence_) sequence_->insertCallback(atSeconds, std::move(callback));
  return *this;
}

namespace Tweens {

namespace {

// Looked up on each call, so a tween joins whichever world is current at the moment it is made.
TweenManager& manager() { return World::current().get<TweenManager>(); }

template <class T>
TweenHandle start(std::shared_ptr<T> tween, float duration) {
  // A negative or non-finite duration becomes 0 in setDuration; such a tween shows its end values
  // on the first step it plays.
  tween->setDuration(duration);
  // Passes a copy of the pointer because the handle below needs it too. A tween added from a
  // callback while the manager is advancing takes its first step in that same frame.
  manager().add(tween);
  return TweenHandle(std::move(tween));
}

// Binding lets killTweensOf find the tween and makes advance kill it, without another write, once
// the target is destroyed. It can follow the add because the tween has not been stepped yet.
TweenHandle bind(TweenHandle handle, const Object& target) {
  handle.setTarget(target);
  return handle;
}

}  // namespace

// Nothing here ties the tween to an object, so whatever the getter and setter capture must outlive
// it.
TweenHandle to(FloatGetter getter, FloatSetter setter, float end, float duration) {
  return start(std::make_shared<FloatTween>(std::move(getter), std::move(setter), end), duration);
}
TweenHandle to(const Object& target, FloatGetter getter, FloatSetter setter, float end, float duration) {
  return bind(to(std::move(getter), std::move(setter), end, duration), target);
}

TweenHandle color(ColorGetter getter, ColorSetter setter, Color end, float duration) {
  return start(std::make_shared<ColorTween>(std::move(getter), std::move(setter), end), duration);
}
TweenHandle color(const Object& target, ColorGetter getter, ColorSetter setter, Color end, float duration) {
  return bind(color(std::move(getter), std::move(setter), end, duration), target);
}

TweenHandle fade(ColorGetter getter, ColorSetter setter, float alpha, float duration) {
  auto read = [getter] { return getter().a; };
  // Reads the colour afresh at each write and replaces alpha alone, so if game code changes red
  // from 0.2 to 0.8 during the fade, the 0.8 stays.
  auto write = [getter, setter](float a) { setter(getter().withAlpha(a)); };
  return start(std::make_shared<FloatTween>(read, write, alpha), duration);
}
TweenHandle fade(const Object& target, ColorGetter getter, ColorSetter setter, float alpha, float duration) {
  return bind(fade(std::move(getter), std::move(setter), alpha, duration), target);
}

TweenHandle move(Transform& t, Vec3 end, float duration) {
  return start(std::make_shared<MoveTween>(t, end, TweenSpace::World), duration);
}
TweenHandle moveLocal(Transform& t, Vec3 end, float duration) {
  return start(std::make_shared<MoveTween>(t, end, TweenSpace::Local), duration);
}
// The second argument is the axis index: 0 for x, 1 for y, 2 for z. One axis is animated, so moveX
// and moveY can run together on one transform, where two full moves would overwrite each other.
TweenHandle moveX(Transform& t, float x, float duration) {
  return start(std::make_shared<AxisMoveTween>(t, 0, x, TweenSpace::World), duration);
}
TweenHandle moveY(Transform& t, float y, float duration) {
  return start(std::make_shared<AxisMoveTween>(t, 1, y, TweenSpace::World), duration);
}
TweenHandle moveZ(Transform& t, float z, float duration) {
  return start(std::make_shared<AxisMoveTween>(t, 2, z, TweenSpace::World), duration);
}
TweenHandle moveLocalX(Transform& t, float x, float duration) {
  return start(std::make_shared<AxisMoveTween>(t, 0, x, TweenSpace::Local), duration);
}
TweenHandle moveLocalY(Transform& t, float y, float duration) {
  return start(std::make_shared<AxisMoveTween>(t, 1, y, TweenSpace::Local), duration);
}
TweenHandle moveLocalZ(Transform& t, float z, float duration) {
  return start(std::make_shared<AxisMoveTween>(t, 2, z, TweenSpace::Local), duration);
}
TweenHandle scale(Transform& t, Vec3 end, float duration) {
  return start(std::make_shared<ScaleTween>(t, end), duration);
}
TweenHandle rotateTo(Transform& t, Vec3 eulerEnd, float duration) {
  return start(std::make_shared<RotateToTween>(t, eulerEnd), duration);
}
TweenHandle rotateLocalBy(Transform& t, Vec3 eulerDelta, float duration) {
  return start(std::make_shared<RotateByTween>(t, eulerDelta), duration);
}
// The ease has no effect on punches, which follow the progress before easing.
TweenHandle punchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return start(std::make_shared<PunchTween>(t, PunchKind::Position, punch, vibrato, elasticity), duration);
}
TweenHandle punchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return start(std::make_shared<PunchTween>(t, PunchKind::Scale, punch, vibrato, elasticity), duration);
}
TweenHandle punchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return start(std::make_shared<PunchTween>(t, PunchKind::Rotation, punch, vibrato, elasticity), duration);
}
TweenHandle path(Transform& t, std::vector<Vec3> waypoints, float duration, PathOptions options) {
  return start(std::make_shared<PathTween>(t, std::move(waypoints), options), duration);
}

// Registered while still empty. Add the items before the manager's next step, since they are fixed
// once the sequence has started.
SequenceHandle sequence() {
  auto tween = std::make_shared<Sequence>();
  manager().add(tween);
  return SequenceHandle(std::move(tween));
}

// The wait is an interval item and the callback follows it, so it is due `seconds` into the
// sequence. Killing the returned handle before then cancels the call.
TweenHandle delayedCall(float seconds, std::function<void()> callback) {
  auto sequence = std::make_shared<Sequence>();
  sequence->appendInterval(seconds);
  sequence->appendCallback(std::move(callback));
  manager().add(sequence);
  return TweenHandle(std::move(sequence));
}

// Fires no onComplete. Tweens inside a sequence are swept off the manager's list after a step, so
// this does not reach them there.
int kill(const Object& target) { return manager().killTweensOf(target); }
std::size_t liveCount() { return manager().liveCount(); }

}  // namespace Tweens

}  // namespace hp
