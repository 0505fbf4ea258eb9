#pragma once
// Holds a waypoint mover still for two seconds, once, when a scene event plays it. It stays
// unarmed for the first two seconds of the scene.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace hp {

class splineMoveMaf;

class HeightTrigger : public Component {
 public:
  Ref<splineMoveMaf> move;
  bool isReady = false;
  bool hasTriggered = false;

  void Play();

  void start() override;

 private:
  Routine arm();
  Routine hold();
};

}  // namespace hp
