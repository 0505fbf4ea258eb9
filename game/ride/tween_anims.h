#pragma once
// Tweened moves of scooter parts: the deck's tail whip and the bar spin.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class TweenAnimation;

class TweenAnims : public Component {
 public:
  /// The bar spin, authored in the scene.
  Ref<TweenAnimation> barSpin;
  /// The tail whip; its object is the part that spins.
  Ref<TweenAnimation> tailWhip;

  /// One full turn of the tail-whip part about its local up axis over `duration` seconds.
  void TailWhipStart(float duration);
  /// The part back to its rest orientation at once.
  void TailWhipEnd();
  void BarSpin();

  void start() override;
};

}  // namespace hp
