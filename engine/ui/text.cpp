#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/comfort.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_metrics.h"

namespace hp {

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
    if (const auto* canvas = t->gameObject().getComponent<Canvas>(); canvas && !canvas->scalesText) return fontSize;
  }
  return fontSize * std::clamp(settings->textScale, 0.5f, 2.0f);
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
