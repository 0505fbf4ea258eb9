#include "platform/window/desktop_events.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/window_control.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/navigation.h"
#include "engine/services/modal_dialog.h"
#include "engine/ui/font_metrics.h"
#include "platform/gl/dialog_layout.h"
#include "platform/input/sdl_input.h"
#include "platform/input/sdl_keys.h"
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
    : window_(window), world_(world), input_(std::make_unique<SdlInput>(world.get<InputSystem>())) {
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

// A key or pad press meant for the dialog: the navigation actions move along its buttons, press
// the focused one or close it. False when the press means nothing to a dialog.
bool DesktopEvents::navigateDialog(DialogQueue& dialogs, const InputBinding& binding) {
  const auto command = world_.get<NavigationActions>().commandOf(binding);
  if (!command) return false;
  switch (*command) {
    case NavCommand::Left:
    case NavCommand::Up: dialogs.moveFocus(-1); break;
    case NavCommand::Right:
    case NavCommand::Down: dialogs.moveFocus(1); break;
    // Answered through the input, as clicks are, so recordings carry the answer.
    case NavCommand::Submit: world_.get<InputSystem>().answerDialog(dialogs.focusedButton()); break;
    case NavCommand::Cancel: world_.get<InputSystem>().dismissDialog(); break;
    case NavCommand::Count: break;
  }
  return true;
}

// While a dialog is open it takes presses of the pointer, of the navigation keys and of the pad;
// the game underneath hears none of them.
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
    case SDL_KEYDOWN: {
      const KeyCode key = keyFromSdl(e.key.keysym.sym);
      if (key == KeyCode::None) return false;
      const bool navigation = world_.get<NavigationActions>().commandOf(InputBinding::key(key)).has_value();
      if (!navigation) return false;
      if (!e.key.repeat) navigateDialog(*dialogs, InputBinding::key(key));
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN: {
      PadButton button;
      if (!padButtonFromSdl(e.cbutton.button, button)) return true;
      navigateDialog(*dialogs, InputBinding::pad(button));
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return false;
      // The stick leans through the buttons once per push, as the d-pad steps.
      const float value = float(e.caxis.value) / 32767.0f;
      int& lean = dialogLean_[e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1];
      const int now = value > 0.5f ? 1 : value < -0.5f ? -1 : (std::fabs(value) < 0.35f ? 0 : lean);
      if (now != lean && now != 0) {
        const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
        const PadButton button = x ? (now > 0 ? PadButton::StickRight : PadButton::StickLeft)
                                   : (now > 0 ? PadButton::StickDown : PadButton::StickUp);
        navigateDialog(*dialogs, InputBinding::pad(button));
      }
      lean = now;
      // A stick coming back still reaches the game, so nothing leaned before the dialog stays held.
      return std::fabs(value) >= GamepadMapper::kReleaseThreshold;
    }
    default: return false;
  }
}

}  // namespace hp::platform
