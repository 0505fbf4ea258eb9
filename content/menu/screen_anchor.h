#pragma once
// Keeps an object hung below the camera at a fixed point of the view (0,0 bottom-left .. 1,1
// top-right) and distance, whatever the window's shape, so a menu's 3-D model stays beside the
// UI laid out around it.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hp::content {

class ScreenAnchor : public Component {
 public:
  Vec2 viewportPoint{0.5f, 0.5f};
  float distance = 4.0f;

  void onEnable() override { place(); }
  void lateUpdate() override { place(); }

 private:
  void place();
};

}  // namespace hp::content
