#pragma once
// Making tweens in the current world. Each one starts playing at once and takes its first step
// in the frame's tween phase; the default ease is OutQuad.
//
//   Tweens::to(*this, [this] { return axis; }, [this](float v) { axis = v; }, -1.0f, 3.0f)
//       .setEase(Ease::InOutQuad);
//   Tweens::moveLocalX(holder, -35.0f, 1.0f);
//
// Tweens of a transform are bound to it. A tween through getter and setter should be given the
// object its setter writes (the overloads taking `target`), so it dies with that object.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_handle.h"

namespace hp {

/// A handle to a sequence: adds items before it starts.
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::shared_ptr<Sequence> sequence) : TweenHandle(sequence), sequence_(std::move(sequence)) {}

  SequenceHandle& append(const TweenHandle& tween);
  SequenceHandle& join(const TweenHandle& tween);
  SequenceHandle& insert(float atSeconds, const TweenHandle& tween);
  SequenceHandle& appendInterval(float seconds);
  SequenceHandle& prependInterval(float seconds);
  SequenceHandle& appendCallback(std::function<void()> callback);
  SequenceHandle& insertCallback(float atSeconds, std::function<void()> callback);

 private:
  std::shared_ptr<Sequence> sequence_;
};

namespace Tweens {

using FloatGetter = std::function<float()>;
using FloatSetter = std::function<void(float)>;
using ColorGetter = std::function<Color()>;
using ColorSetter = std::function<void(Color)>;

TweenHandle to(FloatGetter getter, FloatSetter setter, float end, float duration);
TweenHandle to(const Object& target, FloatGetter getter, FloatSetter setter, float end, float duration);
TweenHandle color(ColorGetter getter, ColorSetter setter, Color end, float duration);
TweenHandle color(const Object& target, ColorGetter getter, ColorSetter setter, Color end, float duration);
/// The alpha of a colour; red, green and blue are left as they are at every step.
TweenHandle fade(ColorGetter getter, ColorSetter setter, float alpha, float duration);
TweenHandle fade(const Object& target, ColorGetter getter, ColorSetter setter, float alpha, float duration);

TweenHandle move(Transform& transform, Vec3 worldEnd, float duration);
TweenHandle moveLocal(Transform& transform, Vec3 localEnd, float duration);
TweenHandle moveX(Transform& transform, float worldX, float duration);
TweenHandle moveY(Transform& transform, float worldY, float duration);
TweenHandle moveZ(Transform& transform, float worldZ, float duration);
TweenHandle moveLocalX(Transform& transform, float localX, float duration);
TweenHandle moveLocalY(Transform& transform, float localY, float duration);
TweenHandle moveLocalZ(Transform& transform, float localZ, float duration);
TweenHandle scale(Transform& transform, Vec3 localEnd, float duration);
/// Local rotation to Euler angles, the short way round.
TweenHandle rotateTo(Transform& transform, Vec3 localEulerEnd, float duration);
/// Local rotation by an Euler delta relative to the start; whole turns are kept.
TweenHandle rotateLocalBy(Transform& transform, Vec3 eulerDelta, float duration);
TweenHandle punchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle punchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle punchRotation(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle path(Transform& transform, std::vector<Vec3> waypoints, float duration, PathOptions options = {});

SequenceHandle sequence();
/// Calls `callback` after `seconds` of game time.
TweenHandle delayedCall(float seconds, std::function<void()> callback);

/// Kills every tween bound to `target`; returns how many.
int kill(const Object& target);
std::size_t liveCount();

}  // namespace Tweens

}  // namespace hp
