#pragma once
// A doorway volume: tells the scene's events hub when something passes into or out of it.
// Sits on an object with a trigger collider.
#include "engine/core/component.h"

namespace hp {

class XPTriggerDoor : public Component {
 public:
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

}  // namespace hp
