#pragma once
// The visible door of a doorway: swings open while something passes and shuts behind it,
// following the same doorway events of the scene's events hub as the door's own listener.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {
class XPGameEvents;
}

namespace hp::content {

class SwingingDoor : public Component {
 public:
  float openYaw = -100.0f;
  float seconds = 0.4f;

  void onEnable() override;
  void onDisable() override;

 private:
  void swingOpen();
  void swingShut();
  void swingTo(float yaw);

  Ref<XPGameEvents> hub_;
};

}  // namespace hp::content
