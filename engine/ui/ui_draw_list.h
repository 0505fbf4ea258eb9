#pragma once
// The UI as the renderer draws it: every visible graphic in draw order (canvases by sort order,
// then each canvas's tree depth first, parents before children), with its rectangle and
// effective colour already worked out.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace hp {

class Image;
class Text;
class Texture;
class World;

struct UiDrawItem {
  GraphicKind kind = GraphicKind::Image;
  /// Valid until objects are next created or destroyed; cast by kind for its fields.
  const Graphic* graphic = nullptr;
  /// Laid-out rectangle, scaled by the graphic's animation, in pixels.
  Rect rect;
  /// For a filled image, the part that shows; otherwise equal to `rect`.
  Rect visibleRect;
  /// Colour with state tint, animation alpha and CanvasGroup alpha multiplied in.
  Color color;
  /// Pixels per canvas unit at this element (multiply font sizes and corner radii by it).
  Vec2 pixelsPerUnit{1, 1};
  int canvasSortOrder = 0;
  /// Image: the sprite's texture, null for a plain rectangle.
  std::shared_ptr<Texture> texture;

  const Text* text() const;
  const Image* image() const;
};

/// One graphic met by the walk, visible or not (hit testing needs the transparent ones too).
struct UiWalkEntry {
  Graphic* graphic;
  Rect rect;  // as laid out, without animation scale
  Vec2 pixelsPerUnit;
  GroupState group;
  int canvasSortOrder;
};

enum class UiWalkScope {
  Everything,
  /// Only graphics that can take the pointer: raycast targets in groups that block raycasts
  /// and are interactable (whole locked branches are skipped).
  PointerTargets,
};

/// Visits every enabled graphic on an active object inside a root canvas, in draw order.
void walkUi(World& world, const std::function<void(const UiWalkEntry&)>& visit,
            UiWalkScope scope = UiWalkScope::Everything);

/// Visible graphics (effective alpha above zero) in draw order.
std::vector<UiDrawItem> buildUiDrawList(World& world);

}  // namespace hp
