#pragma once
// Anything that feeds input to the world: the desktop platform, a replay, a test.
namespace hp {

class InputSystem;

class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Called once at the start of every frame; delivers what happened since the previous call
  /// through the system's press/release/move/touch/UI calls, which then take effect this frame.
  virtual void poll(InputSystem& input) = 0;
  /// A source with nothing more to deliver (a replay past its last line) is dropped.
  virtual bool finished() const { return false; }
};

}  // namespace hp
