#pragma once
// Where the parts of an in-game dialog go on screen: a centred panel with its title, message,
// table lines and a row of buttons. Drawing and clicking both use this one layout, so a click
// always lands on the button the player sees.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/services/modal_dialog.h"
#include "engine/ui/rect.h"

namespace hp::platform {

struct DialogLayout {
  float scale = 1;  // pixels per layout point
  Rect panel;
  Rect title;
  Rect message;
  std::vector<std::string> messageLines;
  Rect table;
  std::vector<Rect> buttons;
  float titleSize = 0, messageSize = 0, tableSize = 0, buttonTextSize = 0;
  float lineStep(float size) const { return size * 1.25f; }
};

/// Breaks text into lines that fit `width` pixels at `pixelSize`.
using LineBreaker = std::function<std::vector<std::string>(const std::string& text, float pixelSize, float width)>;

DialogLayout layoutDialog(const ModalDialog& dialog, int screenWidth, int screenHeight, float dpiScale,
                          const LineBreaker& breakLines);

/// The button under `point` (UI pixels), -1 for elsewhere on the panel, -2 off the panel.
int dialogHit(const DialogLayout& layout, Vec2 point);

}  // namespace hp::platform
