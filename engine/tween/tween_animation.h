#pragma once
// A tween authored on a scene object: a panel that slides in and out, a highlight that
// pulses, a part that punches. It is built when the component starts (or when first asked to
// play) and kept after it completes, so it can be restarted or played backwards.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace hp {

enum class TweenAnimationKind {
  Move,           // world position to `endValue`
  LocalMove,      // local position to `endValue`
  Scale,          // local scale to `endValue`
  Rotate,         // local Euler angles to `endValue` (with `relative`: turned by `endValue`)
  Fade,           // alpha of the colour behind the fade getter and setter to `endAlpha`
  PunchPosition,  // local position kicked by `endValue` and back
  PunchScale,
  PunchRotation,
};

class TweenAnimation : public Component {
 public:
  TweenAnimationKind kind = TweenAnimationKind::Move;
  Vec3 endValue{0};
  float endAlpha = 1;
  /// Moves, scales and rotations: `endValue` is an offset from where the tween starts.
  bool relative = false;
  float duration = 1;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool ignoreTimeScale = false;
  /// Plays as soon as the component starts; otherwise waits for a play call.
  bool autoPlay = true;
  int vibrato = 10;
  float elasticity = 1;

  /// Raised each time the tween reaches its end playing forward.
  Event<> completed;

  /// The colour a Fade works on; `owner` is the object the setter writes, so the tween stops
  /// when it is destroyed.
  void setFadeTarget(const Object& owner, std::function<Color()> getter, std::function<void(Color)> setter);

  /// From the beginning: back to the start values, then forward.
  void restart();
  void playForward();
  void playBackwards();
  void play();
  void pause();
  bool isPlaying() const { return tween_.isPlaying(); }
  const TweenHandle& tween() const { return tween_; }

  void start() override;
  void onDestroy() override;

 private:
  /// Builds the tween once; false when the settings cannot make one.
  bool ensureTween();
  TweenHandle build();

  TweenHandle tween_;
  bool built_ = false;
  Ref<const Object> fadeOwner_;
  bool hasFadeOwner_ = false;
  std::function<Color()> fadeGetter_;
  std::function<void(Color)> fadeSetter_;
};

}  // namespace hp
