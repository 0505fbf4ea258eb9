/*
 * Works out where UI objects sit on screen by climbing the parents to a root canvas, or to the
 * whole screen when there is none, then applying each RectTransform on the way back down. Each
 * level hands its rectangle and pixels per unit to the next, so scale accumulates. Nothing is
 * cached, so each query repeats the climb.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace hp {

void RectTransform::setAnchoredBox(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::stretchToParent(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {0, 0};
  // The size is relative to the anchors: an inset of 10 in a parent 200 units wide gives 180,
  // centred by the pivot.
  sizeDelta = {-2 * inset, -2 * inset};
}

Rect RectTransform::screenRect() const { return computeUiLayout(gameObject()).rect; }

namespace {

UiLayout rootCanvasLayout(const Canvas& canvas) {
  const float scale = canvas.pixelScale();
  return {canvas.screenRect(), {scale, scale}, true};
}

// The largest factor, at most 1, by which a rectangle of `size` hung at `pivotPoint` by its
// `pivot` stays inside `parent`.
float fitFactor(const Rect& parent, Vec2 pivotPoint, Vec2 pivot, Vec2 size) {
  float fit = 1.0f;
  const auto limit = [&fit](float room, float extent) {
    // A side with no extent sets no limit, which also avoids dividing by zero. With 400 pixels of
    // room and an extent of 500 the factor is 0.8; a pivot point outside the parent gives 0.
    if (extent > 0) fit = std::min(fit, std::max(room, 0.0f) / extent);
  };
  limit(pivotPoint.x - parent.xMin(), pivot.x * size.x);
  limit(parent.xMax() - pivotPoint.x, (1 - pivot.x) * size.x);
  limit(pivotPoint.y - parent.yMin(), pivot.y * size.y);
  limit(parent.yMax() - pivotPoint.y, (1 - pivot.y) * size.y);
  return fit;
}

const Canvas* rootCanvasOn(const GameObject& object) {
  const Canvas* canvas = object.getComponent<Canvas>();
  return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

}  // namespace

UiLayout layoutInParent(const GameObject& object, const UiLayout& parent) {
  // A root canvas sets its own layout, whatever parent layout was passed in.
  if (const Canvas* canvas = rootCanvasOn(object)) return rootCanvasLayout(*canvas);
  const RectTransform* rt = object.getComponent<RectTransform>();
  if (!rt) return parent;

  const Rect& p = parent.rect;
  const Vec2 unit = parent.pixelsPerUnit;
  const Vec2 anchorLo{p.x + rt->anchorMin.x * p.width, p.y + rt->anchorMin.y * p.height};
  const Vec2 anchorHi{p.x + rt->anchorMax.x * p.width, p.y + rt->anchorMax.y * p.height};
  Vec2 size = anchorHi - anchorLo + rt->sizeDelta * unit;
  const Vec2 pivotPoint = anchorLo + (anchorHi - anchorLo) * rt->pivot + rt->anchoredPosition * unit;

  const Vec3 localScale = object.transform().localScale();
  Vec2 scale{localScale.x, localScale.y};
  // Fitted after the local scale is applied, so an element already scaled down shrinks only as far
  // as it still overflows.
  if (rt->shrinkToFit) scale *= fitFactor(p, pivotPoint, rt->pivot, size * scale);
  size *= scale;
  const Vec2 topLeft = pivotPoint - rt->pivot * size;
  // Children receive the scaled unit, so their offsets and sizes shrink or grow with this element.
  return {{topLeft.x, topLeft.y, size.x, size.y}, unit * scale, parent.inCanvas};
}

UiLayout computeUiLayout(const GameObject& object) {
  if (const Canvas* canvas = rootCanvasOn(object)) return rootCanvasLayout(*canvas);
  const Transform* parent = object.transform().parent();
  if (!parent) {
    const auto& screen = object.world().screen();
    // One unit is one pixel here, and the false flag passes down to descendants until a root
    // canvas replaces it.
    return layoutInParent(object, {{0, 0, float(screen.width), float(screen.height)}, {1, 1}, false});
  }
  return layoutInParent(object, computeUiLayout(parent->gameObject()));
}

}  // namespace hp
