#pragma once
// One thing an action can be bound to: a key, a mouse button or a pad button. Written in saves
// and timelines as "key:W", "mouse:0", "pad:South"; "-" is an empty slot.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/input/pad_button.h"

namespace hp {

class InputSystem;

struct InputBinding {
  enum class Device : std::uint8_t { None, Key, Mouse, Pad };
  Device device = Device::None;
  int code = 0;

  static InputBinding key(KeyCode key) { return {Device::Key, static_cast<int>(key)}; }
  static InputBinding mouse(int button) { return {Device::Mouse, button}; }
  static InputBinding pad(PadButton button) { return {Device::Pad, static_cast<int>(button)}; }

  bool empty() const { return device == Device::None; }
  bool isPad() const { return device == Device::Pad; }
  KeyCode keyCode() const { return device == Device::Key ? static_cast<KeyCode>(code) : KeyCode::None; }
  PadButton padButton() const { return static_cast<PadButton>(code); }

  bool held(const InputSystem& input) const;
  bool pressed(const InputSystem& input) const;
  bool released(const InputSystem& input) const;

  bool operator==(const InputBinding&) const = default;
};

/// "key:W", "mouse:0", "pad:DpadUp"; "-" for an empty binding.
std::string formatBinding(const InputBinding& binding);
/// The binding of such a text ("-" is the empty one); nothing for anything else.
std::optional<InputBinding> parseBinding(std::string_view text);
/// What the player reads: "W", "↑", "SPACE", "MOUSE", or the pad's own label in its style.
std::string bindingLabel(const InputBinding& binding, PadStyle style = PadStyle::Generic);
/// The key's label alone ("↑", "ESC", "L-SHIFT", "W").
std::string keyLabel(KeyCode key);

}  // namespace hp
