#pragma once
// Checks a screen as the renderer would draw it with the game's real font: every text that shows
// fits its box, no two texts that show are drawn over each other, and nothing that shows lies off
// the screen. The faults come back as readable lines, so a test can print them all at once.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "game/controls/control_settings.h"
#include "platform/text/font_face.h"

namespace hp::test {

/// The game's font, measured as the renderer measures it; null (the test skips) without it.
inline std::shared_ptr<platform::FontLibrary> installGameFont(World& world) {
  auto fonts = std::make_shared<platform::FontLibrary>();
  if (!fonts->load()) return nullptr;
  world.get<FontMetrics>().setMeasure([fonts](std::string_view utf8, float px, bool bold) {
    platform::FontFace* face = fonts->face(bold);
    return face->lineWidth(utf8, std::max(1.0f, std::round(px)));
  });
  return fonts;
}

struct DrawnText {
  Rect glyphs;   // the lines' boxes, in pixels
  float px = 0;  // the size drawn, in pixels
};

/// Where a drawn text's glyphs lie, laid out as the renderer lays it out.
inline DrawnText drawnText(World& world, const platform::FontLibrary& fonts, const UiDrawItem& item) {
  const Text& text = *item.text();
  const FontMetrics& metrics = world.get<FontMetrics>();
  const float px = std::max(1.0f, std::round(text.drawnPixelSize(item.pixelsPerUnit.y, item.rect.size())));
  const auto lines = metrics.breakLines(text.text(), px, text.bold, text.wrap, item.rect.width);
  float width = 0;
  for (const auto& line : lines) width = std::max(width, metrics.lineWidth(line, px, text.bold));
  // As the renderer stacks them: the last line counts by its glyphs, not its spacing.
  const float height = px * text.lineSpacing * float(lines.size() - 1) + fonts.face(text.bold)->lineHeight(px);
  const int h = horizontalSide(text.alignment);
  const int v = verticalSide(text.alignment);
  const float x = h < 0 ? item.rect.x : h == 0 ? item.rect.x + (item.rect.width - width) / 2 : item.rect.xMax() - width;
  const float y = v < 0    ? item.rect.y
                  : v == 0 ? item.rect.y + (item.rect.height - height) / 2
                           : item.rect.yMax() - height;
  return {{x, y, width, height}, px};
}

inline bool overlap(const Rect& a, const Rect& b, float slack) {
  return a.xMin() + slack < b.xMax() && b.xMin() + slack < a.xMax() && a.yMin() + slack < b.yMax() &&
         b.yMin() + slack < a.yMax();
}

/// The faults of what the world draws now.
inline std::vector<std::string> textFitFaults(World& world, const platform::FontLibrary& fonts) {
  const auto items = buildUiDrawList(world);
  const Rect screen(0, 0, float(Screen::width()), float(Screen::height()));
  struct Shown {
    std::string name;
    Rect glyphs;
  };
  std::vector<Shown> texts;
  std::vector<std::string> faults;
  // A few pixels of slack: glyph boxes carry side bearings and the line height some air.
  constexpr float kSlack = 2.0f;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const UiDrawItem& item = items[i];
    const Text* text = item.text();
    if (!text || text->text().empty()) continue;
    const std::string name = text->gameObject().name() + " \"" + text->text() + "\"";
    const DrawnText drawn = drawnText(world, fonts, item);
    const Rect& glyphs = drawn.glyphs;
    // Covered by something opaque drawn later (a popup over its panel): not seen, not judged.
    const Vec2 centre = glyphs.center();
    bool covered = false;
    for (std::size_t j = i + 1; j < items.size() && !covered; ++j) {
      covered = items[j].image() && items[j].color.a >= 0.5f && items[j].visibleRect.contains(centre);
    }
    if (covered) continue;
    if (glyphs.width > item.rect.width + kSlack) faults.push_back(name + " runs out of its box's width");
    if (glyphs.height > item.rect.height + kSlack) faults.push_back(name + " runs out of its box's height");
    if (glyphs.xMin() < screen.xMin() - kSlack || glyphs.yMin() < screen.yMin() - kSlack ||
        glyphs.xMax() > screen.xMax() + kSlack || glyphs.yMax() > screen.yMax() + kSlack) {
      faults.push_back(name + " lies off the screen");
    }
    // The ink: a line's box carries air above the capitals and room for descenders below.
    const Rect ink(glyphs.x, glyphs.y + 0.15f * drawn.px, glyphs.width,
                   std::max(0.0f, glyphs.height - 0.3f * drawn.px));
    for (const Shown& other : texts) {
      if (overlap(ink, other.glyphs, kSlack)) faults.push_back(name + " is drawn over " + other.name);
    }
    texts.push_back({name, ink});
  }
  return faults;
}

/// The faults of the screen at the largest text size that it does not have at the smallest (a
/// few long labels wrap past their rows as authored; larger text must make nothing worse), as
/// lines to print, empty when there are none. `settle` runs frames after each change of size.
inline std::string faultsOnlyAtLargestText(World& world, const platform::FontLibrary& fonts,
                                           const std::function<void()>& settle) {
  ControlSettings& controls = world.get<ControlSettings>();
  controls.setTextSize(ControlSettings::kMinTextSize);
  settle();
  const auto authored = textFitFaults(world, fonts);
  controls.setTextSize(ControlSettings::kMaxTextSize);
  settle();
  std::string out;
  for (const std::string& fault : textFitFaults(world, fonts)) {
    if (std::find(authored.begin(), authored.end(), fault) == authored.end()) out += "\n  " + fault;
  }
  return out;
}

}  // namespace hp::test
