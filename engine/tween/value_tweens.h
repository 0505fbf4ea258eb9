#pragma once
// The tweens of single values: a float or a colour through getter and setter, and the
// placement of a transform (position, one axis of it, scale, rotation, punches).
#include <functional>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace hp {

class FloatTween : public Tween {
 public:
  FloatTween(std::function<float()> getter, std::function<void(float)> setter, float end);

 protected:
  void captureStart() override { from_ = getter_(); }
  void apply(float eased, float) override { setter_(from_ + (end_ - from_) * eased); }

 private:
  std::function<float()> getter_;
  std::function<void(float)> setter_;
  float from_ = 0;
  float end_;
};

class ColorTween : public Tween {
 public:
  ColorTween(std::function<Color()> getter, std::function<void(Color)> setter, Color end);

 protected:
  void captureStart() override { from_ = getter_(); }
  void apply(float eased, float) override;

 private:
  std::function<Color()> getter_;
  std::function<void(Color)> setter_;
  Color from_;
  Color end_;
};

/// Base of tweens that write a transform: they stop writing once it is gone.
class TransformTween : public Tween {
 public:
  explicit TransformTween(Transform& transform) : transform_(&transform) { setTarget(transform); }

 protected:
  bool writable() const override { return bool(transform_); }
  Transform& transform() const { return *transform_; }

 private:
  Ref<Transform> transform_;
};

enum class TweenSpace { World, Local };

class MoveTween : public TransformTween {
 public:
  /// With `relative`, `end` is an offset from wherever the move starts.
  MoveTween(Transform& transform, Vec3 end, TweenSpace space, bool relative = false);

 protected:
  void captureStart() override;
  void apply(float eased, float) override;

 private:
  Vec3 from_{0};
  Vec3 end_;
  Vec3 endSetting_;
  TweenSpace space_;
  bool relative_;
};

/// Moves one coordinate (0 = x, 1 = y, 2 = z) and leaves the other two as they are at every
/// step, so moves of different axes of one object can run side by side.
class AxisMoveTween : public TransformTween {
 public:
  AxisMoveTween(Transform& transform, int axis, float end, TweenSpace space, bool relative = false);

 protected:
  void captureStart() override;
  void apply(float eased, float) override;

 private:
  int axis_;
  float from_ = 0;
  float end_;
  float endSetting_;
  TweenSpace space_;
  bool relative_;
};

class ScaleTween : public TransformTween {
 public:
  ScaleTween(Transform& transform, Vec3 end, bool relative = false);

 protected:
  void captureStart() override;
  void apply(float eased, float) override { transform().setLocalScale(from_ + (end_ - from_) * eased); }

 private:
  Vec3 from_{1};
  Vec3 end_;
  Vec3 endSetting_;
  bool relative_;
};

/// Turns the local rotation by an Euler delta relative to where it starts. The delta is
/// interpolated as angles, not as a rotation, so (0, 360, 0) is one whole turn about local up.
class RotateByTween : public TransformTween {
 public:
  RotateByTween(Transform& transform, Vec3 eulerDelta);

 protected:
  void captureStart() override { from_ = transform().localRotation(); }
  void apply(float eased, float) override;

 private:
  Quat from_{1, 0, 0, 0};
  Vec3 delta_;
};

/// Turns the local rotation to the given Euler angles the short way round.
class RotateToTween : public TransformTween {
 public:
  RotateToTween(Transform& transform, Vec3 eulerEnd);

 protected:
  void captureStart() override { from_ = transform().localRotation(); }
  void apply(float eased, float) override;

 private:
  Quat from_{1, 0, 0, 0};
  Quat end_;
};

enum class PunchKind { Position, Scale, Rotation };

/// Kicks the local position, scale or Euler rotation by `punch` and lets it swing back to rest:
/// `vibrato` swings over the duration, each one smaller, overshooting by `elasticity` (0..1).
class PunchTween : public TransformTween {
 public:
  PunchTween(Transform& transform, PunchKind kind, Vec3 punch, int vibrato, float elasticity);

 protected:
  void captureStart() override;
  void apply(float eased, float linear) override;

 private:
  PunchKind kind_;
  Vec3 punch_;
  int vibrato_;
  float elasticity_;
  Vec3 fromVector_{0};
  Quat fromRotation_{1, 0, 0, 0};
};

}  // namespace hp
