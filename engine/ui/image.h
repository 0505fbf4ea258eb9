#pragma once
// A UI image: a colour over a named sprite, or a plain (optionally rounded) rectangle. A filled
// image shows only part of itself, for bars.
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace hp {

class Texture;

enum class FillDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

class Image : public Graphic {
 public:
  GraphicKind kind() const override { return GraphicKind::Image; }

  /// Name of a Texture resource; empty draws a plain rectangle of `color`.
  std::string sprite;
  /// Corner radius in canvas units (0: square corners).
  float cornerRadius = 0.0f;
  /// When set, only `fillAmount` (0..1) of the image shows, from the `fillDirection` start edge.
  bool filled = false;
  float fillAmount = 1.0f;
  FillDirection fillDirection = FillDirection::LeftToRight;

  /// The sprite's texture from the world's resources, or null for a plain rectangle or a name
  /// no resource carries.
  std::shared_ptr<Texture> spriteTexture() const;
  /// The part of `full` that shows for the current fill.
  Rect visibleRect(const Rect& full) const;

 private:
  mutable std::string warnedSprite_;
};

}  // namespace hp
