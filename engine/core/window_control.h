#pragma once
// The window the game is shown in, as far as the game may change it: fullscreen and the size of
// the window when it is not fullscreen. The platform installs the real window; without one
// (headless runs, tests) the Display facade refuses every change with one warning.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace hp {

/// A window size in window points (not pixels on high-DPI screens).
struct WindowSize {
  int width = 1280;
  int height = 720;
  bool operator==(const WindowSize&) const = default;
};

std::string toString(WindowSize size);

class WindowControl {
 public:
  virtual ~WindowControl() = default;
  virtual bool fullscreen() const = 0;
  /// False when the platform refused the change.
  virtual bool setFullscreen(bool on) = 0;
  /// The size the window has when it is not fullscreen.
  virtual WindowSize windowedSize() const = 0;
  /// Sizes the window when it is not fullscreen; a fullscreen window takes the size once it
  /// leaves fullscreen. False when the platform refused it.
  virtual bool setWindowedSize(WindowSize size) = 0;
};

/// Holds the world's window control.
class DisplaySystem : public System {
 public:
  std::shared_ptr<WindowControl> control;
  /// Raised after the window went into or out of fullscreen through Display (F11 included).
  Event<bool> fullscreenChanged;
  bool warnedMissing = false;
};

namespace Display {
/// A window is there to change.
bool available();
bool fullscreen();
bool setFullscreen(bool on);
WindowSize windowedSize();
bool setWindowedSize(WindowSize size);
void setWindowControl(std::shared_ptr<WindowControl> control);
}  // namespace Display

}  // namespace hp
