#pragma once
// Root of a screen-space user interface. Its rectangle is the whole screen; the UI below it is
// laid out in canvas units, which the scale rule maps to pixels.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace hp {

enum class CanvasScaleMode {
  ConstantPixelSize,    // one canvas unit is `scaleFactor` pixels
  ScaleWithScreenSize,  // canvas units follow the screen relative to the reference resolution
};

class Canvas : public Component {
 public:
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1280, 720};
  /// 0 follows the screen width, 1 its height, values between blend the two (geometrically).
  float matchWidthOrHeight = 0.5f;
  /// Used by ConstantPixelSize.
  float scaleFactor = 1.0f;
  /// Canvases with a higher order draw over (and take the pointer before) lower ones.
  int sortOrder = 0;
  /// Its texts follow the player's text size setting; off for texts laid out to the pixel.
  bool scalesText = true;

  void awake() override;

  /// Pixels per canvas unit for the current screen size.
  float pixelScale() const;
  /// The whole screen, in pixels.
  Rect screenRect() const;
  /// A canvas on an object below another canvas is laid out as a plain element of that one.
  bool isRootCanvas() const;
};

}  // namespace hp
