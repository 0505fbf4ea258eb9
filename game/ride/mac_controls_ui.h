#pragma once
// The desktop companion of the heads-up display: an indicator for the grab modifier (the mouse
// unless rebound). (The pause key, which pauses and resumes on every build, is `RunKeys`'.)
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class GameObject;

class MacControlsUI : public Component {
 public:
  /// Shown while the mouse modifier is not in use.
  Ref<GameObject> normal;
  /// Shown while it is.
  Ref<GameObject> leftDown;

  void update() override;
};

}  // namespace hp
