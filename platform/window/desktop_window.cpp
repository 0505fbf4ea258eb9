/*
 * Opens a window with an OpenGL 3.3 core context on SDL's video subsystem and then answers
 * questions about its size, scale and fullscreen state. The factory goes in a fixed order: video
 * driver, screen check, context attributes, window, icon, context. Each step that can fail before
 * the window object exists undoes the video start itself; from then on the destructor does it.
 * Fullscreen changes and size changes share one stored windowed size, so a size chosen during
 * fullscreen takes effect on the way back.
 */
#include "platform/window/desktop_window.h"

#include <SDL.h>

#include "engine/core/debug.h"
#include "platform/window/window_icon.h"

namespace hp::platform {

bool isHeadlessVideoDriver(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

namespace {
bool requestedVideoDriver(std::string_view driver) {
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  // The null test comes first because SDL_getenv returns null for an unset variable.
  return wanted && driver == wanted;
}
}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(const WindowOptions& options, std::string& error, bool* noDisplay) {
  // Set before the first step that can fail, so the early returns below report a missing display;
  // it is cleared once a screen has been counted.
  if (noDisplay) *noDisplay = true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // The text is copied before any clean-up, since later SDL calls may replace SDL's error
    // string.
    error = SDL_GetError();
    return nullptr;
  }
  // With no screen SDL falls back to drawing off screen, where the player would see nothing;
  // that counts as no display unless someone asked for it by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (isHeadlessVideoDriver(driver ? driver : "") && !requestedVideoDriver(driver ? driver : "")) {
    error = std::string("only the \"") + (driver ? driver : "") + "\" video driver is available";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (SDL_GetNumVideoDisplays() < 1) {
    error = "the video driver reports no screens";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (noDisplay) *noDisplay = false;
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // From here the object owns the video start: an early return destroys it, and its destructor
  // releases whatever exists so far.
  std::unique_ptr<DesktopWindow> window(new DesktopWindow());
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (!window->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  setWindowIcon(window->window_);
  window->fullscreen_ = options.fullscreen;
  // The requested size is kept even when opening in fullscreen, so leaving fullscreen has a size
  // to return to.
  window->windowed_ = {options.width, options.height};
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->window_, window->context_);
  // The swap interval belongs to the current context, so this follows SDL_GL_MakeCurrent.
  SDL_GL_SetSwapInterval(0);
  return window;
}

DesktopWindow::~DesktopWindow() {
  // The context goes before its window and the window before the video subsystem. The null tests
  // cover an object abandoned halfway through opening.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::toggleFullscreen() { setFullscreen(!fullscreen_); }

bool DesktopWindow::setFullscreen(bool on) {
  // Asking for the present state succeeds without touching the window, so its size is not reset
  // either.
  if (on == fullscreen_) return true;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug::warning(std::string("The window cannot ") + (on ? "go fullscreen: " : "leave fullscreen: ") +
                   SDL_GetError());
    return false;
  }
  // Recorded only after SDL agreed, so a refused switch leaves the flag matching the window.
  fullscreen_ = on;
  // Back in a window it takes the size chosen meanwhile.
  if (!on) SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
  return true;
}

WindowSize DesktopWindow::windowedSize() const {
  // In fullscreen SDL would report the size of the whole screen, so the stored size answers; in a
  // window SDL is asked, which includes resizing by hand.
  if (fullscreen_) return windowed_;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

bool DesktopWindow::setWindowedSize(WindowSize size) {
  windowed_ = size;
  if (fullscreen_) return true;
  SDL_SetWindowSize(window_, size.width, size.height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  return true;
}

void DesktopWindow::swapBuffers() { SDL_GL_SwapWindow(window_); }

int DesktopWindow::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int DesktopWindow::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

float DesktopWindow::dpiScale() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // A 1280-point window with a 2560-pixel surface gives 2.0. A zero width gives 1.0 instead of a
  // division by zero.
  return w > 0 ? float(pixelWidth()) / float(w) : 1.0f;
}

std::uint32_t DesktopWindow::windowId() const { return SDL_GetWindowID(window_); }

std::string noDisplayMessage(const std::string& reason) {
  return "No display was found, so the game window cannot open (" + reason +
         ").\n"
         "Run without a window:      halfpipe --headless\n"
         "Or under a virtual screen: xvfb-run -a -s \"-screen 0 1280x720x24\" halfpipe\n";
}

std::string windowFailedMessage(const std::string& reason) {
  return "The game window could not open (" + reason +
         ").\n"
         "The game needs OpenGL 3.3; update the graphics driver, or run without a window: halfpipe --headless\n";
}

}  // namespace hp::platform
