#pragma once
// Sits beside the rider controller and fires the landing crouch on the rider's body at every
// touchdown, so each landing reads as a landing.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {
class Animator;
class ScooterController;
}  // namespace hp

namespace hp::content {

class LandingCue : public Component {
 public:
  Ref<ScooterController> rider;
  Ref<Animator> body;

  void lateUpdate() override;

 private:
  bool wasInAir_ = false;
};

}  // namespace hp::content
