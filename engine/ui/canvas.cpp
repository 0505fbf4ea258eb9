#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/ui_event_system.h"

namespace hp {

void Canvas::awake() {
  // A canvas is what makes the UI take the pointer, so it brings the event system with it.
  gameObject().world().get<UiEventSystem>();
  // ...and keys and pads move through it as well.
  gameObject().world().get<FocusNavigator>();
}

float Canvas::pixelScale() const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  const auto& screen = gameObject().world().screen();
  if (screen.width <= 0 || screen.height <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  // Blending in log space keeps a wide and a tall screen symmetric around the reference.
  const float logWidth = std::log2(float(screen.width) / referenceResolution.x);
  const float logHeight = std::log2(float(screen.height) / referenceResolution.y);
  const float match = clamp01(matchWidthOrHeight);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Rect Canvas::screenRect() const {
  const auto& screen = gameObject().world().screen();
  return {0, 0, float(screen.width), float(screen.height)};
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().getComponent<Canvas>()) return false;
  }
  return true;
}

}  // namespace hp
