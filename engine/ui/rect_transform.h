#pragma once
// Placement of a UI element inside its parent's rectangle. Lives beside the object's Transform;
// the Transform's local scale (x, y) scales the element about its pivot.
//
// UI space is pixels with the origin at the top-left of the screen and +y down, so anchor (0, 0)
// is the parent's top-left corner and (1, 1) its bottom-right. Anchored position and size delta
// are in canvas units. An object without a RectTransform fills its parent.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace hp {

class GameObject;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  /// Offset of the pivot from the anchor reference point.
  Vec2 anchoredPosition{0, 0};
  /// Size beyond the distance between the anchors (the plain size when the anchors coincide).
  Vec2 sizeDelta{100, 100};
  /// Where the parent is too small for it, the element shrinks about its pivot (children and
  /// texts with it) until it lies inside the parent: a panel laid out for a 16:9 window stays
  /// whole in a narrower or a flatter one.
  bool shrinkToFit = false;

  /// Anchors at one point of the parent with a fixed size.
  void setAnchoredBox(Vec2 anchor, Vec2 position, Vec2 size);
  /// Anchors at the parent's corners, inset by `inset` on every side.
  void stretchToParent(float inset = 0);

  /// This element's rectangle on screen, in pixels, for the current screen size.
  Rect screenRect() const;
};

/// Where an object sits on screen and how many pixels one canvas unit covers there.
struct UiLayout {
  Rect rect;
  Vec2 pixelsPerUnit{1, 1};
  /// Inside a canvas at all; objects outside one are neither drawn nor hit.
  bool inCanvas = false;
};

/// Layout of any object: it follows its parent's rectangle down from the root canvas.
UiLayout computeUiLayout(const GameObject& object);
/// Layout of `object` inside an already computed parent layout.
UiLayout layoutInParent(const GameObject& object, const UiLayout& parent);

}  // namespace hp
