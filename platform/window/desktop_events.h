#pragma once
// The window's side of each frame: drains SDL's event queue. Closing the window ends the run, a
// resize or F11 (fullscreen) updates the world's screen size, focus pauses and resumes the
// application, an open in-game dialog takes the pointer's presses and Escape (hit-tested on the
// layout it is drawn with) and the navigation keys and pad buttons (move along its buttons, press,
// close), and everything else is the world's input.
#include <cstdint>
#include <memory>

union SDL_Event;

namespace hp {
class DialogQueue;
struct InputBinding;
class World;
}  // namespace hp

namespace hp::platform {

class SdlInput;
class Window;

class DesktopEvents {
 public:
  /// Sets the world's screen to the window's drawable size at once.
  DesktopEvents(Window& window, World& world);
  ~DesktopEvents();
  DesktopEvents(const DesktopEvents&) = delete;
  DesktopEvents& operator=(const DesktopEvents&) = delete;

  /// Handles every event waiting.
  void poll();
  /// Handles one event (poll's step; the tests feed events here).
  void handle(const SDL_Event& event);
  /// The window was asked to close.
  bool closeRequested() const { return closed_; }

 private:
  void updateSurface();
  bool handleDialogEvent(const SDL_Event& event);
  bool navigateDialog(DialogQueue& dialogs, const InputBinding& binding);

  Window& window_;
  World& world_;
  std::unique_ptr<SdlInput> input_;
  bool closed_ = false;
  int dialogLean_[2] = {0, 0};
};

}  // namespace hp::platform
