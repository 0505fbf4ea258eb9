#pragma once
// A camera placement the CameraDriver can hand to the real Camera: its transform is the pose,
// `lens` the optics. Among live virtual cameras the highest priority wins; on a tie the one
// enabled last. A virtual camera is live while it is enabled on an active object.
#include "engine/core/component.h"

namespace hp {

struct LensSettings {
  /// Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  float nearClip = 0.1f;
  float farClip = 1000.0f;
};

class VirtualCamera : public Component {
 public:
  LensSettings lens;
  int priority = 10;

  bool isLive() const { return isActiveAndEnabled(); }
  /// Order of the last enable, for breaking priority ties.
  unsigned long long activationStamp() const { return stamp_; }

  void onEnable() override;
  void onDisable() override;

 private:
  unsigned long long stamp_ = 0;
};

}  // namespace hp
