/*
 * Measures text through the world's FontMetrics and picks the size to draw it at. displayFontSize
 * applies the player's text scale in canvas units; drawnPixelSize converts that to pixels and,
 * when it exceeds the authored size, searches for a size that fitsAt accepts in the box,
 * remembering the last answer.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/comfort.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_metrics.h"

namespace hp {

// Relies on the enumerators running left, centre, right within upper, middle, lower: LowerCenter
// is 7, so 7 % 3 - 1 gives 0 here and 7 / 3 - 1 gives 1 in verticalSide.
int horizontalSide(TextAlignment alignment) { return static_cast<int>(alignment) % 3 - 1; }
int verticalSide(TextAlignment alignment) { return static_cast<int>(alignment) / 3 - 1; }

std::vector<std::string> Text::layoutLines(float pixelFontSize, float widthPixels) const {
  const FontMetrics& metrics = gameObject().world().get<FontMetrics>();
  return metrics.breakLines(text_, pixelFontSize, bold, wrap, widthPixels);
}

float Text::displayFontSize() const {
  const auto* settings = gameObject().world().find<ComfortSettings>();
  if (!settings || settings->textScale == 1.0f) return fontSize;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    // One canvas anywhere above that opts out is enough, even when a nearer one scales its texts.
    if (const auto* canvas = t->gameObject().getComponent<Canvas>(); canvas && !canvas->scalesText) return fontSize;
  }
  return fontSize * std::clamp(settings->textScale, 0.5f, 2.0f);
}

bool Text::fitsAt(float pixelSize, Vec2 boxPixels, float authoredPixelSize) const {
  const FontMetrics& metrics = gameObject().world().get<FontMetrics>();
  const auto lines = metrics.breakLines(text_, pixelSize, bold, wrap, boxPixels.x);
  for (const auto& line : lines) {
    if (metrics.lineWidth(line, pixelSize, bold) > boxPixels.x + 0.5f) return false;
  }
  // One line may stand a little taller than its box as authored labels do, but grows no taller
  // than its box or that: rows of single lines sit close, and would run into each other.
  const float height = float(lines.size()) * pixelSize * lineSpacing;
  const float room = boxPixels.y + 0.5f;
  // A single 20 pixel line at spacing 1.2 is 24 tall: in a box 20 high it passes at its authored
  // 20, but 21 needs 25.2 and fails.
  return height <= (lines.size() <= 1 ? std::max(room, authoredPixelSize * lineSpacing) : room);
}

float Text::drawnPixelSize(float pixelsPerUnit, Vec2 boxPixels) const {
  const float authored = fontSize * pixelsPerUnit;
  const float displayed = displayFontSize() * pixelsPerUnit;
  // At or below the authored size the text is returned unfitted, even where it overflows the box.
  if (displayed <= authored) return displayed;
  FittedSize& f = fitted_;
  if (f.text == text_ && f.pixelsPerUnit == pixelsPerUnit && f.displayed == displayed && f.width == boxPixels.x &&
      f.height == boxPixels.y) {
    return f.pixelSize;
  }
  float size = displayed;
  if (!fitsAt(displayed, boxPixels, authored)) {
    // Seven halvings find the size to within 1 % of the span, more than the eye tells apart.
    float low = authored, high = displayed;
    for (int i = 0; i < 7; ++i) {
      const float middle = 0.5f * (low + high);
      (fitsAt(middle, boxPixels, authored) ? low : high) = middle;
    }
    // low is the last size that fitted, or the authored size if none did, so the search never ends
    // on a size that failed above it.
    size = low;
  }
  f = {text_, pixelsPerUnit, displayed, boxPixels.x, boxPixels.y, size};
  return size;
}

Vec2 Text::preferredSize() const {
  const FontMetrics& metrics = gameObject().world().get<FontMetrics>();
  const float size = displayFontSize();
  const auto lines = metrics.breakLines(text_, size, bold, false, 0);
  float width = 0;
  for (const auto& line : lines) width = std::max(width, metrics.lineWidth(line, size, bold));
  return {width, float(lines.size()) * size * lineSpacing};
}

}  // namespace hp
