/*
 * Computes a dialog's rectangles from the top down for the text and from the bottom up for the
 * buttons. The text is broken into lines first, since their number sets the panel's height, and
 * the height must be known before the panel can be centred. dialogHit then tests points against
 * the finished rectangles.
 */
#include "platform/gl/dialog_layout.h"

#include <algorithm>

namespace hp::platform {

DialogLayout layoutDialog(const ModalDialog& dialog, int screenWidth, int screenHeight, float dpiScale,
                          const LineBreaker& breakLines) {
  DialogLayout l;
  // Dialogs keep their size in points, shrinking only when the screen is too small for them.
  const float fit = std::min(float(screenWidth) / (600.0f * dpiScale), float(screenHeight) / (520.0f * dpiScale));
  // A 300 by 520 screen at DPI scale 1 gives a fit of 0.5, so the 560-point panel becomes 280
  // pixels wide.
  l.scale = dpiScale * std::min(1.0f, fit);
  const float s = l.scale;
  const float width = 560 * s, pad = 24 * s;
  l.titleSize = 26 * s;
  l.messageSize = 19 * s;
  l.tableSize = 17 * s;
  l.buttonTextSize = 19 * s;
  const float inner = width - 2 * pad;
  l.messageLines =
      dialog.message.empty() ? std::vector<std::string>{} : breakLines(dialog.message, l.messageSize, inner);

  const float titleHeight = dialog.title.empty() ? 0 : l.lineStep(l.titleSize);
  const float messageHeight = float(l.messageLines.size()) * l.lineStep(l.messageSize);
  const float tableHeight = float(dialog.lines.size()) * l.lineStep(l.tableSize);
  const float buttonHeight = 48 * s;
  const float gap = 16 * s;
  // A gap is counted only after a part that has content; the steps of y below follow the same rule
  // and must change with it.
  float height = pad + titleHeight + (titleHeight > 0 ? gap : 0) + messageHeight + (messageHeight > 0 ? gap : 0) +
                 tableHeight + (tableHeight > 0 ? gap : 0) + (dialog.buttons.empty() ? 0 : buttonHeight) + pad;
  height = std::min(height, float(screenHeight));
  l.panel = Rect((float(screenWidth) - width) * 0.5f, (float(screenHeight) - height) * 0.5f, width, height);

  float y = l.panel.y + pad;
  l.title = Rect(l.panel.x + pad, y, inner, titleHeight);
  y += titleHeight + (titleHeight > 0 ? gap : 0);
  l.message = Rect(l.panel.x + pad, y, inner, messageHeight);
  y += messageHeight + (messageHeight > 0 ? gap : 0);
  l.table = Rect(l.panel.x + pad, y, inner, tableHeight);

  const std::size_t count = dialog.buttons.size();
  if (count > 0) {
    const float buttonGap = 12 * s;
    // At scale 1 the inner width is 512: two buttons are capped at 200 each, while three share it
    // at about 162.7 each.
    const float buttonWidth = std::min(200 * s, (inner - buttonGap * float(count - 1)) / float(count));
    const float rowWidth = buttonWidth * float(count) + buttonGap * float(count - 1);
    float x = l.panel.x + (width - rowWidth) * 0.5f;
    // Measured from the panel's bottom edge, so the row stays on the panel even when the height
    // was capped to the screen.
    const float by = l.panel.yMax() - pad - buttonHeight;
    for (std::size_t i = 0; i < count; ++i) {
      l.buttons.emplace_back(x, by, buttonWidth, buttonHeight);
      x += buttonWidth + buttonGap;
    }
  }
  return l;
}

int dialogHit(const DialogLayout& layout, Vec2 point) {
  for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
    if (layout.buttons[i].contains(point)) return int(i);
  }
  return layout.panel.contains(point) ? -1 : -2;
}

}  // namespace hp::platform
