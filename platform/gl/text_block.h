#pragma once
// Lines of text placed in a rectangle by alignment, as the UI's texts and labels are drawn.
#include <string>
#include <vector>

#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "platform/gl/ui_painter.h"

namespace hp::platform {

struct TextBlockStyle {
  float pixelSize = 14;
  float lineSpacing = 1.2f;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool bold = false;
  Color color = Color::white();
};

void drawTextBlock(UiPainter& painter, const std::vector<std::string>& lines, const Rect& rect,
                   const TextBlockStyle& style);

}  // namespace hp::platform
