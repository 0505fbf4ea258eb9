#pragma once
// What a frame's events need of the window they come from: its identity, its drawable size and
// fullscreen. The game's window is a DesktopWindow; the event tests stand one in.
#include <cstdint>

namespace hp::platform {

class Window {
 public:
  virtual ~Window() = default;
  virtual std::uint32_t windowId() const = 0;
  /// The size of the drawable surface in pixels (larger than the window on high-DPI screens).
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  /// Pixels per window point.
  virtual float dpiScale() const = 0;
  virtual void toggleFullscreen() = 0;
};

}  // namespace hp::platform
