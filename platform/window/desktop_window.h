#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context, resizable, high-DPI aware, vsync off
// (the frame pacer sets the rate, not the display).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/window_control.h"
#include "platform/window/window.h"

struct SDL_Window;

namespace hp::platform {

struct WindowOptions {
  std::string title = "Halfpipe";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

/// The game's window; the game changes it through the engine's Display facade.
class DesktopWindow : public Window, public WindowControl {
 public:
  /// Opens the window and its context, or returns null with `error` saying why (no display,
  /// no OpenGL 3.3). `noDisplay` tells the two apart: without a screen the player needs other
  /// advice than with a screen that lacks OpenGL 3.3.
  static std::unique_ptr<DesktopWindow> open(const WindowOptions& options, std::string& error,
                                             bool* noDisplay = nullptr);
  ~DesktopWindow() override;
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  void toggleFullscreen() override;
  bool fullscreen() const override { return fullscreen_; }
  bool setFullscreen(bool on) override;
  WindowSize windowedSize() const override;
  /// Applied at once when windowed, otherwise on leaving fullscreen.
  bool setWindowedSize(WindowSize size) override;
  void swapBuffers();

  int pixelWidth() const override;
  int pixelHeight() const override;
  float dpiScale() const override;
  std::uint32_t windowId() const override;
  SDL_Window* handle() const { return window_; }

 private:
  DesktopWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  WindowSize windowed_;
};

/// SDL video drivers that show nothing on a screen.
bool isHeadlessVideoDriver(std::string_view driver);

/// What the player reads when there is no screen to open a window on.
std::string noDisplayMessage(const std::string& reason);
/// What the player reads when a screen exists but the window or its OpenGL context fails.
std::string windowFailedMessage(const std::string& reason);

}  // namespace hp::platform
