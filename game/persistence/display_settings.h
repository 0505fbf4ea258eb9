#pragma once
// The window as the player set it up: fullscreen or not, and the size of the window when it is
// not. Both are stored and applied through the engine's Display facade, so the game never
// touches the platform's window itself. A run started with an explicit size or --fullscreen
// keeps what the command line asked for.
#include <optional>
#include <vector>

#include "engine/core/window_control.h"

namespace hp {

class DisplaySettings {
 public:
  DisplaySettings() = delete;

  /// The sizes the settings offer, smallest first.
  static const std::vector<WindowSize>& windowSizes();

  static bool storedFullscreen();
  /// The stored window size; none when nothing usable is stored.
  static std::optional<WindowSize> storedWindowSize();

  /// The window's size when it is not fullscreen (the stored one when there is no window).
  static WindowSize currentWindowSize();
  /// The window is fullscreen (the stored choice when there is no window).
  static bool fullscreen();

  /// Stores the choice and applies it to the window (when there is one).
  static void setFullscreen(bool on);
  static void setWindowSize(WindowSize size);
  /// The offered size after (`step` 1) or before (-1) the window's current one, wrapping round.
  static WindowSize steppedWindowSize(int step);

  /// Applies the stored choices at start; `size` and `fullscreen` say which to apply. From then
  /// on a change of fullscreen made elsewhere (F11) is stored as well.
  static void applyStored(bool size, bool fullscreen);
};

}  // namespace hp
