#pragma once
// A UI text: string (UTF-8), font size in canvas units, colour, alignment, wrapping and bold.
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace hp {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// -1 left/top, 0 centre, +1 right/bottom.
int horizontalSide(TextAlignment alignment);
int verticalSide(TextAlignment alignment);

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string initial) : text_(std::move(initial)) {}

  GraphicKind kind() const override { return GraphicKind::Text; }

  const std::string& text() const { return text_; }
  virtual void setText(std::string text) { text_ = std::move(text); }

  float fontSize = 14.0f;
  TextAlignment alignment = TextAlignment::UpperLeft;
  /// Breaks lines at spaces to fit the width; otherwise lines break only at '\n'.
  bool wrap = true;
  bool bold = false;
  /// Distance between baselines, as a multiple of the font size.
  float lineSpacing = 1.2f;

  /// The size drawn, in canvas units: fontSize times the player's text size setting, unless the
  /// text's canvas keeps its texts as authored.
  float displayFontSize() const;
  /// The pixel size to draw at inside a box of `boxPixels`, `pixelsPerUnit` pixels a canvas unit:
  /// the displayed size where the text fits the box there, else the largest size between the
  /// authored one and it at which it does. A larger text size thus fills the room a box has and
  /// never pushes a text out over its neighbours; below the authored size nothing shrinks.
  float drawnPixelSize(float pixelsPerUnit, Vec2 boxPixels) const;

  /// The lines as drawn at `pixelFontSize` inside `widthPixels` (measured with the world's
  /// font metrics).
  std::vector<std::string> layoutLines(float pixelFontSize, float widthPixels) const;
  /// Width of the longest line and height of all lines, in canvas units, without wrapping, at the
  /// displayed size.
  Vec2 preferredSize() const;

 private:
  bool fitsAt(float pixelSize, Vec2 boxPixels, float authoredPixelSize) const;

  std::string text_;
  // The last answer of drawnPixelSize and what it was worked out from: texts rarely change.
  struct FittedSize {
    std::string text;
    float pixelsPerUnit = 0, displayed = 0, width = -1, height = -1, pixelSize = 0;
  };
  mutable FittedSize fitted_;
};

}  // namespace hp
