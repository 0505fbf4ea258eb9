#pragma once
// A door that listens to the doorway events of the scene's events hub while it is enabled.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class XPGameEvents;

class XPDoorEnter : public Component {
 public:
  void DoorOpen();
  void DoorClose();

  void onEnable() override;
  void onDisable() override;

 private:
  /// The hub subscribed to, so the same one is left even if another hub has appeared since.
  Ref<XPGameEvents> hub_;
};

}  // namespace hp
