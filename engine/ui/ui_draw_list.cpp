/*
 * Flattens the UI object trees into a sequence of graphics. walkUi sorts the enabled root canvases
 * and hands each to walkObject, which carries layout and group state down the recursion and calls
 * the visitor for the graphics it meets. buildUiDrawList is one such visitor: it turns entries
 * into draw items and drops those without alpha. The order is back to front, so a hit test can use
 * the same walk and keep its last match.
 */
#include "engine/ui/ui_draw_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"

namespace hp {

// The kind tag replaces a dynamic_cast, so the cast holds only while a graphic's kind() agrees
// with its actual class.
const Text* UiDrawItem::text() const { return kind == GraphicKind::Text ? static_cast<const Text*>(graphic) : nullptr; }
const Image* UiDrawItem::image() const {
  return kind == GraphicKind::Image ? static_cast<const Image*>(graphic) : nullptr;
}

namespace {

// The group state is passed by value: what an object's groups add reaches its own graphics and its
// descendants, not its siblings.
void walkObject(GameObject& object, const UiLayout& layout, GroupState group, int sortOrder, UiWalkScope scope,
                const std::function<void(const UiWalkEntry&)>& visit) {
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  // Straight over the components, twice (every group of the object counts for its graphics);
  // the walk runs several times a frame over every object of the UI.
  for (const auto& c : object.components()) {
    const CanvasGroup* g = c->isDestroyed() ? nullptr : componentAs<CanvasGroup>(c.get());
    if (g && g->enabled()) group = group.combinedWith(*g);
  }
  // Groups only narrow down the tree: below one that lets the pointer through or is locked,
  // nothing can take the pointer.
  if (scope == UiWalkScope::PointerTargets && (!group.blocksRaycasts || !group.interactable)) return;
  for (const auto& c : object.components()) {
    Graphic* graphic = c->isDestroyed() ? nullptr : componentAs<Graphic>(c.get());
    if (!graphic || !graphic->enabled()) continue;
    if (scope == UiWalkScope::PointerTargets && !graphic->raycastTarget) continue;
    visit({graphic, layout.rect, layout.pixelsPerUnit, group, sortOrder});
  }
  for (Transform* child : object.transform().children()) {
    GameObject& childObject = child->gameObject();
    // Tested before the call as well, so no layout is worked out for a child that walkObject would
    // reject at once.
    if (!childObject.activeInHierarchy() || childObject.destroyPending()) continue;
    walkObject(childObject, layoutInParent(childObject, layout), group, sortOrder, scope, visit);
  }
}

}  // namespace

void walkUi(World& world, const std::function<void(const UiWalkEntry&)>& visit, UiWalkScope scope) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : world.findObjectsOfType<Canvas>()) {
    if (canvas->enabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
  }
  // Stable, so canvases with equal sort orders keep the order they were found in and do not swap.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (Canvas* canvas : canvases) {
    GameObject& root = canvas->gameObject();
    const Transform* parent = root.transform().parent();
    // A root canvas can sit below ordinary objects, whose groups still apply to it; the walk
    // itself starts at the canvas and would miss them.
    const GroupState above = parent ? groupStateOf(parent->gameObject()) : GroupState{};
    walkObject(root, computeUiLayout(root), above, canvas->sortOrder, scope, visit);
  }
}

std::vector<UiDrawItem> buildUiDrawList(World& world) {
  std::vector<UiDrawItem> items;
  walkUi(world, [&](const UiWalkEntry& entry) {
    const Graphic& g = *entry.graphic;
    Color color = multiply(g.color, g.stateTint());
    // Alphas multiply: a colour at 0.5 in a group at 0.5, with no animation, is drawn at 0.25.
    color.a *= g.animatedAlpha() * entry.group.alpha;
    if (color.a <= 0.0f) return;

    UiDrawItem item;
    item.kind = g.kind();
    item.graphic = &g;
    item.rect = entry.rect;
    item.pixelsPerUnit = entry.pixelsPerUnit;
    if (const float s = g.animatedScale(); s != 1.0f) {
      // An animation grows the element about its pivot.
      const RectTransform* rt = g.rectTransform();
      const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
      // The pivot point stays put. A 100x40 element at (10, 10) with a central pivot and scale 1.2
      // has its anchor at (60, 30), grows to 120x48 and moves its top left to (0, 6).
      const Vec2 anchor = entry.rect.position() + pivot * entry.rect.size();
      const Vec2 size = entry.rect.size() * s;
      const Vec2 topLeft = anchor - pivot * size;
      item.rect = {topLeft.x, topLeft.y, size.x, size.y};
      // Scaled too, so that font sizes and corner radii grow along with the rectangle.
      item.pixelsPerUnit *= s;
    }
    item.visibleRect = item.rect;
    item.color = color;
    item.canvasSortOrder = entry.canvasSortOrder;
    if (const Image* image = item.image()) {
      // Taken from the rectangle after the animation scale, so the filled part grows with the
      // image.
      item.visibleRect = image->visibleRect(item.rect);
      item.texture = image->spriteTexture();
    }
    items.push_back(std::move(item));
  });
  return items;
}

}  // namespace hp
