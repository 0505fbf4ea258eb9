#pragma once
// Switches an effect object on and off; a one-shot switches itself off again after 3 seconds.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace hp {

class FireFXController : public Component {
 public:
  Ref<GameObject> particle;

  static constexpr float kOneShotSeconds = 3.0f;

  /// Switches the effect on; unless it loops it goes off again after 3 seconds of game time.
  /// A later call does not cancel an earlier call's switch-off.
  void ParticleOn(bool loop);
  void ParticleOff();

 private:
  Routine offLater();
  bool haveParticle(const char* action) const;
};

}  // namespace hp
