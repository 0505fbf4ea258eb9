/*
 * Computes the colour to draw by multiplying on a copy, so the authored colour stays intact and a
 * zero in any alpha factor hides the graphic.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace hp {

Color multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

RectTransform* Graphic::rectTransform() const { return gameObject().getComponent<RectTransform>(); }

Color Graphic::effectiveColor() const {
  Color c = multiply(color, stateTint_);
  c.a *= animatedAlpha_ * groupStateOf(gameObject()).alpha;
  return c;
}

}  // namespace hp
