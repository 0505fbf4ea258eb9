#pragma once
// Immediate-mode drawing from components' onGui: the calls of one frame are collected (and
// cleared in FramePhase::BeforeGui) into a draw list the renderer draws over the UI, in call
// order. Rectangles are in screen pixels, origin top-left, +y down, and may reach off screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace hp {

class Texture;

struct GuiLabelStyle {
  float fontSize = 14.0f;  // pixels
  Color color = Color::white();
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool bold = false;
  bool wrap = true;
};

struct GuiDrawCommand {
  enum class Kind { Texture, Label };
  Kind kind = Kind::Texture;
  Rect rect;
  Color color;
  std::shared_ptr<Texture> texture;  // Kind::Texture
  std::string text;                  // Kind::Label
  GuiLabelStyle style;               // Kind::Label
};

class GuiSystem : public System {
 public:
  void onPhase(FramePhase phase) override;

  const std::vector<GuiDrawCommand>& commands() const { return commands_; }
  void add(GuiDrawCommand command) { commands_.push_back(std::move(command)); }
  void clear() { commands_.clear(); }

  /// The drawing colour; back to white at the start of every GUI pass.
  Color color = Color::white();

 private:
  std::vector<GuiDrawCommand> commands_;
};

namespace Gui {
/// The texture stretched over `rect`, tinted by `color`. A null texture draws nothing (warning).
void drawTexture(const Rect& rect, std::shared_ptr<Texture> texture, Color color);
/// The same, tinted by the current drawing colour.
void drawTexture(const Rect& rect, std::shared_ptr<Texture> texture);
void label(const Rect& rect, std::string text, const GuiLabelStyle& style = {});
void setColor(Color color);
Color color();
}  // namespace Gui

}  // namespace hp
