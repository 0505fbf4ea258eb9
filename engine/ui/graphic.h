#pragma once
// Base of everything the UI draws: a colour with alpha, enabled (the component's own flag) and
// whether it takes the pointer.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hp {

class RectTransform;

enum class GraphicKind { Image, Text };

class Graphic : public Component {
 public:
  Color color = Color::white();
  /// Takes part in pointer hit testing.
  bool raycastTarget = true;

  virtual GraphicKind kind() const = 0;

  /// The RectTransform beside it, or null when the object has none (it then fills its parent).
  RectTransform* rectTransform() const;

  /// Colour of the button state currently shown (set by the owning Button, Toggle or Slider).
  Color stateTint() const { return stateTint_; }
  void setStateTint(Color tint) { stateTint_ = tint; }
  /// Alpha and scale applied by an animation on top of the authored values.
  float animatedAlpha() const { return animatedAlpha_; }
  float animatedScale() const { return animatedScale_; }

  /// Colour times state tint, alpha times the animation and every CanvasGroup above.
  Color effectiveColor() const;

 protected:
  void setAnimatedAlpha(float alpha) { animatedAlpha_ = alpha; }
  void setAnimatedScale(float scale) { animatedScale_ = scale; }

 private:
  Color stateTint_ = Color::white();
  float animatedAlpha_ = 1.0f;
  float animatedScale_ = 1.0f;
};

/// Component-wise product (colour tints multiply).
Color multiply(const Color& a, const Color& b);

}  // namespace hp
