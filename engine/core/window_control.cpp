/*
 * Forwards window requests to the control held by the current world's DisplaySystem and copes when
 * there is none. Queries fall back quietly, while changes go through controlOrWarn and return
 * false.
 */
#include "engine/core/window_control.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp {

std::string toString(WindowSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

namespace {

DisplaySystem& display() { return World::current().get<DisplaySystem>(); }

WindowControl* controlOrWarn(const char* request) {
  DisplaySystem& system = display();
  // The flag is shared by all requests, so a failed resize also silences a later fullscreen
  // warning.
  if (!system.control && !system.warnedMissing) {
    system.warnedMissing = true;
    Debug::warning(std::string("No window to ") + request + " (running without one)");
  }
  return system.control.get();
}

}  // namespace

namespace Display {

bool available() { return display().control != nullptr; }

bool fullscreen() {
  const WindowControl* control = display().control.get();
  return control && control->fullscreen();
}

bool setFullscreen(bool on) {
  WindowControl* control = controlOrWarn(on ? "make fullscreen" : "take out of fullscreen");
  if (!control || !control->setFullscreen(on)) return false;
  // Raised only once the control accepts; listeners hear the requested value, even if the window
  // was already in that mode.
  display().fullscreenChanged.raise(on);
  return true;
}

WindowSize windowedSize() {
  const WindowControl* control = display().control.get();
  // Without a window the screen size stands in.
  return control ? control->windowedSize() : WindowSize{Screen::width(), Screen::height()};
}

bool setWindowedSize(WindowSize size) {
  if (size.width <= 0 || size.height <= 0) {
    Debug::warning("Window size " + toString(size) + " is not a size; keeping the window as it is");
    return false;
  }
  WindowControl* control = controlOrWarn("resize");
  return control && control->setWindowedSize(size);
}

void setWindowControl(std::shared_ptr<WindowControl> control) {
  DisplaySystem& system = display();
  system.control = std::move(control);
  // Rearms the warning, so removing the control later is reported again.
  system.warnedMissing = false;
}

}  // namespace Display

}  // namespace hp
