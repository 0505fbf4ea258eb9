#pragma once
// What a component hears when the pointer goes down, up or clicks on its object.
#include "engine/core/math.h"

namespace hp {

class GameObject;

struct PointerEvent {
  /// Pixels in UI space: origin at the top-left corner of the screen, +y down.
  Vec2 position{0, 0};
  /// 0 primary, 1 secondary, 2 middle.
  int button = 0;
  /// The object the press went down on; valid for the duration of the call only.
  GameObject* pressedObject = nullptr;
};

}  // namespace hp
