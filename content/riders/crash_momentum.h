#pragma once
// On crash debris: on its first frame gives every rigid body below it the velocity the rider had
// along the track and a tumble, so the wreck flies on down the ramp instead of dropping dead.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {
class SkaterMotor;
}

namespace hp::content {

class CrashMomentum : public Component {
 public:
  /// Share of the rider's track speed the debris keeps.
  float carry = 0.7f;
  /// Degrees per second of tumble about the rider's side axis.
  float tumble = 240.0f;
  /// The rider's track motor, set by the template; it still knows where and how fast the rider
  /// went after the crash switched its carrier off.
  Ref<SkaterMotor> motor;

  void start() override;
};

}  // namespace hp::content
