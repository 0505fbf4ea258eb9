#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/font_metrics.h"

namespace hp {

int horizontalSide(TextAlignment alignment) { return static_cast<int>(alignment) % 3 - 1; }
int verticalSide(TextAlignment alignment) { return static_cast<int>(alignment) / 3 - 1; }

std::vector<std::string> Text::layoutLines(float pixelFontSize, float widthPixels) const {
  const FontMetrics& metrics = gameObject().world().get<FontMetrics>();
  return metrics.breakLines(text_, pixelFontSize, bold, wrap, widthPixels);
}

Vec2 Text::preferredSize() const {
  const FontMetrics& metrics = gameObject().world().get<FontMetrics>();
  const auto lines = metrics.breakLines(text_, fontSize, bold, false, 0);
  float width = 0;
  for (const auto& line : lines) width = std::max(width, metrics.lineWidth(line, fontSize, bold));
  return {width, float(lines.size()) * fontSize * lineSpacing};
}

}  // namespace hp
