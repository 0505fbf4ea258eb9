/*
 * Turns immediate-mode calls into commands queued on the current world's GuiSystem. The BeforeGui
 * phase empties the queue and resets the drawing colour, so neither carries over into the next
 * pass.
 */
#include "engine/ui/gui.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp {

void GuiSystem::onPhase(FramePhase phase) {
  if (phase != FramePhase::BeforeGui) return;
  commands_.clear();
  color = Color::white();
}

namespace Gui {

namespace {
GuiSystem& system() { return World::current().get<GuiSystem>(); }
}  // namespace

void drawTexture(const Rect& rect, std::shared_ptr<Texture> texture, Color color) {
  if (!texture) {
    Debug::warning("Gui::drawTexture without a texture; nothing drawn");
    return;
  }
  GuiDrawCommand command;
  command.kind = GuiDrawCommand::Kind::Texture;
  command.rect = rect;
  command.color = color;
  command.texture = std::move(texture);
  system().add(std::move(command));
}

void drawTexture(const Rect& rect, std::shared_ptr<Texture> texture) {
  // The drawing colour is copied into the command now, so a later setColor leaves textures already
  // queued as they are.
  drawTexture(rect, std::move(texture), system().color);
}

void label(const Rect& rect, std::string text, const GuiLabelStyle& style) {
  GuiDrawCommand command;
  command.kind = GuiDrawCommand::Kind::Label;
  command.rect = rect;
  // Labels take their colour from the style; the current drawing colour does not affect them.
  command.color = style.color;
  command.text = std::move(text);
  command.style = style;
  system().add(std::move(command));
}

void setColor(Color color) { system().color = color; }
Color color() { return system().color; }

}  // namespace Gui

}  // namespace hp
