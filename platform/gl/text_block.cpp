#include "platform/gl/text_block.h"

#include <algorithm>
#include <cmath>

namespace hp::platform {

void drawTextBlock(UiPainter& painter, const std::vector<std::string>& lines, const Rect& rect,
                   const TextBlockStyle& style) {
  FontFace* face = painter.fonts().face(style.bold);
  if (!face || lines.empty()) return;
  // Glyphs are rasterised at whole pixel sizes; measuring at the same size keeps alignment exact.
  const float px = std::max(1.0f, std::round(style.pixelSize));
  const float step = px * style.lineSpacing;
  // The block's height counts the last line by its glyphs, not its spacing, so one centred line
  // sits in the middle of its box.
  const float blockHeight = step * float(lines.size() - 1) + face->lineHeight(px);
  const int vertical = verticalSide(style.alignment);
  const int horizontal = horizontalSide(style.alignment);
  float top = rect.y;
  if (vertical == 0) top = rect.y + (rect.height - blockHeight) * 0.5f;
  if (vertical > 0) top = rect.yMax() - blockHeight;
  float baseline = top + face->ascent(px);
  for (const std::string& line : lines) {
    const float width = face->lineWidth(line, px);
    float x = rect.x;
    if (horizontal == 0) x = rect.x + (rect.width - width) * 0.5f;
    if (horizontal > 0) x = rect.xMax() - width;
    painter.textLine(line, {x, baseline}, px, style.bold, style.color);
    baseline += step;
  }
}

}  // namespace hp::platform
