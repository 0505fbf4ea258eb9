#pragma once
// The scene's publish-subscribe hub: doorways, menu paging and landings reach their listeners
// without the two sides holding references to each other.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace hp {

class XPGameEvents : public Component {
 public:
  /// The hub of the current scene; the most recently created hub wins.
  static inline Ref<XPGameEvents> instance;

  Event<> onDoorwayTriggerEnter;
  Event<> onDoorwayTriggerExit;
  Event<bool> onItemSelectedInMenu;  // isUnlocked
  Event<bool> onPlayerLanded;        // success

  void DoorwayTriggerEnter();
  void DoorwayTriggerExit();
  void ItemSelectedInMenu(bool isUnlocked);
  void PlayerLanded(bool success);

  void awake() override;
};

}  // namespace hp
