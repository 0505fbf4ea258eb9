/*
 * Turns progress into values: on first play captureStart reads where the object stands, then each
 * apply writes a blend between that start and the end. Every step is worked out from the captured
 * start, not from the previous frame, so a tween can jump, loop or run backwards without drift.
 * PunchTween differs in swinging around its start and settling back on it.
 */
#include "engine/tween/value_tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/debug.h"

namespace hp {

FloatTween::FloatTween(std::function<float()> getter, std::function<void(float)> setter, float end)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

ColorTween::ColorTween(std::function<Color()> getter, std::function<void(Color)> setter, Color end)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

void ColorTween::apply(float eased, float) {
  // Nothing is clamped, so progress outside 0 to 1 carries a channel past its ends. Red from 0.2
  // to 1.0 at progress 0.25 gives 0.4.
  setter_({from_.r + (end_.r - from_.r) * eased, from_.g + (end_.g - from_.g) * eased,
           from_.b + (end_.b - from_.b) * eased, from_.a + (end_.a - from_.a) * eased});
}

MoveTween::MoveTween(Transform& transform, Vec3 end, TweenSpace space, bool relative)
    : TransformTween(transform), end_(end), endSetting_(end), space_(space), relative_(relative) {}

void MoveTween::captureStart() {
  from_ = space_ == TweenSpace::World ? transform().position() : transform().localPosition();
  // The given end stays in endSetting_, apart from the resolved one. A relative 3 from a start of
  // 2 ends at 5.
  end_ = relative_ ? from_ + endSetting_ : endSetting_;
}

void MoveTween::apply(float eased, float) {
  const Vec3 p = from_ + (end_ - from_) * eased;
  if (space_ == TweenSpace::World) {
    transform().setPosition(p);
  } else {
    transform().setLocalPosition(p);
  }
}

// The clamp keeps p[axis_] within the vector: -1 becomes 0 and 5 becomes 2.
AxisMoveTween::AxisMoveTween(Transform& transform, int axis, float end, TweenSpace space, bool relative)
    : TransformTween(transform),
      axis_(std::clamp(axis, 0, 2)),
      end_(end),
      endSetting_(end),
      space_(space),
      relative_(relative) {}

void AxisMoveTween::captureStart() {
  const Vec3 p = space_ == TweenSpace::World ? transform().position() : transform().localPosition();
  from_ = p[axis_];
  end_ = relative_ ? from_ + endSetting_ : endSetting_;
}

void AxisMoveTween::apply(float eased, float) {
  const float value = from_ + (end_ - from_) * eased;
  if (space_ == TweenSpace::World) {
    // Re-read at every step so that changes others make to the remaining two axes survive.
    Vec3 p = transform().position();
    p[axis_] = value;
    transform().setPosition(p);
  } else {
    Vec3 p = transform().localPosition();
    p[axis_] = value;
    transform().setLocalPosition(p);
  }
}

ScaleTween::ScaleTween(Transform& transform, Vec3 end, bool relative)
    : TransformTween(transform), end_(end), endSetting_(end), relative_(relative) {}

void ScaleTween::captureStart() {
  from_ = transform().localScale();
  // A relative scale is added, not multiplied: 2 with a setting of 0.5 ends at 2.5.
  end_ = relative_ ? from_ + endSetting_ : endSetting_;
}

RotateByTween::RotateByTween(Transform& transform, Vec3 eulerDelta) : TransformTween(transform), delta_(eulerDelta) {}

// Scales the angles before making the quaternion, which keeps whole turns: a delta of 720 degrees
// has turned once at half progress.
void RotateByTween::apply(float eased, float) { transform().setLocalRotation(from_ * quatFromEuler(delta_ * eased)); }

RotateToTween::RotateToTween(Transform& transform, Vec3 eulerEnd)
    : TransformTween(transform), end_(quatFromEuler(eulerEnd)) {}

void RotateToTween::apply(float eased, float) {
  Quat end = end_;
  // A quaternion and its negative are the same rotation. From no rotation to 270 degrees the dot
  // product is negative, so the flipped end turns 90 degrees the other way.
  if (glm::dot(from_, end) < 0.0f) end = -end;  // the short way round
  transform().setLocalRotation(glm::slerp(from_, end, eased));
}

PunchTween::PunchTween(Transform& transform, PunchKind kind, Vec3 punch, int vibrato, float elasticity)
    : TransformTween(transform), kind_(kind), punch_(punch), vibrato_(vibrato), elasticity_(clamp01(elasticity)) {
  // With 0 swings the sine would stay at zero and nothing would move.
  if (vibrato_ < 1) {
    Debug::warning("A punch needs at least one swing; using 1");
    vibrato_ = 1;
  }
}

void PunchTween::captureStart() {
  // A rotation punch stores the scale here too, but apply does not read it for that kind.
  fromVector_ = kind_ == PunchKind::Position ? transform().localPosition() : transform().localScale();
  fromRotation_ = transform().localRotation();
}

void PunchTween::apply(float, float linear) {
  // A punch always comes back to rest, so it follows its own decaying swing, not the ease.
  float swing = std::sin(linear * float(vibrato_) * std::numbers::pi_v<float>) * (1.0f - linear);
  // Vibrato counts half waves, alternately along the punch and against it; elasticity shrinks
  // those against it. With vibrato 10 and elasticity 0.5, progress 0.05 gives 0.95 and progress
  // 0.15 gives -0.85, cut to -0.425.
  if (swing < 0.0f) swing *= elasticity_;
  if (linear >= 1.0f) swing = 0.0f;
  const Vec3 offset = punch_ * swing;
  switch (kind_) {
    case PunchKind::Position: transform().setLocalPosition(fromVector_ + offset); break;
    case PunchKind::Scale: transform().setLocalScale(fromVector_ + offset); break;
    case PunchKind::Rotation: transform().setLocalRotation(fromRotation_ * quatFromEuler(offset)); break;
  }
}

}  // namespace hp
