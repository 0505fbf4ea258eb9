#include "platform/window/desktop_events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/window_control.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/modal_dialog.h"
#include "engine/ui/font_metrics.h"
#include "platform/gl/dialog_layout.h"
#include "platform/input/sdl_input.h"
#include "platform/window/window.h"
#include "platform/window/window_events.h"

namespace hp::platform {

namespace {

SurfaceSize surfaceOf(World& world) {
  const ScreenState& screen = world.screen();
  return {screen.width, screen.height, screen.dpiScale};
}

}  // namespace

DesktopEvents::DesktopEvents(Window& window, World& world)
    : window_(window), world_(world), input_(std::make_unique<SdlInput>()) {
  updateSurface();
}

DesktopEvents::~DesktopEvents() = default;

void DesktopEvents::updateSurface() {
  world_.screen().width = std::max(1, window_.pixelWidth());
  world_.screen().height = std::max(1, window_.pixelHeight());
  world_.screen().dpiScale = window_.dpiScale();
}

void DesktopEvents::poll() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void DesktopEvents::handle(const SDL_Event& e) {
  const WindowChange change = windowChangeOf(e, window_.windowId());
  if (change == WindowChange::CloseRequested) closed_ = true;
  if (change == WindowChange::Resized) updateSurface();
  if (applyWindowChange(change, world_)) return;
  if (e.type == SDL_WINDOWEVENT) return;
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
    // Through the game's window control when it has one, so the settings hear of it.
    if (Display::available()) {
      Display::setFullscreen(!Display::fullscreen());
    } else {
      window_.toggleFullscreen();
    }
    updateSurface();
  }
  if (handleDialogEvent(e)) return;
  input_->handle(e, world_.get<InputSystem>(), surfaceOf(world_));
}

// While a dialog is open it takes presses of the pointer and Escape; the game underneath hears
// none of them.
bool DesktopEvents::handleDialogEvent(const SDL_Event& e) {
  auto* dialogs = world_.find<DialogQueue>();
  const ModalDialog* dialog = dialogs ? dialogs->current() : nullptr;
  if (!dialog) return false;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.button != SDL_BUTTON_LEFT) return true;
      const ScreenState& screen = world_.screen();
      const Vec2 point{float(e.button.x) * screen.dpiScale, float(e.button.y) * screen.dpiScale};
      // The layout the renderer draws the dialog with, so a click lands on the button seen.
      const DialogLayout layout =
          layoutDialog(*dialog, screen.width, screen.height, screen.dpiScale,
                       [this](const std::string& text, float px, float width) {
                         return world_.get<FontMetrics>().breakLines(text, px, false, true, width);
                       });
      // Answered through the input, in frame order, so recordings carry the answer.
      const int hit = dialogHit(layout, point);
      if (hit >= 0) {
        world_.get<InputSystem>().answerDialog(hit);
      } else if (hit == -1) {
        world_.get<InputSystem>().dismissDialog();
      }
      return true;
    }
    // Releases still reach the game, so nothing pressed before the dialog opened stays held.
    case SDL_FINGERDOWN: return true;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE) {
        if (!e.key.repeat) world_.get<InputSystem>().dismissDialog();
        return true;
      }
      return false;
    default: return false;
  }
}

}  // namespace hp::platform
