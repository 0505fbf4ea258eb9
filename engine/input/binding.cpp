/*
 * Turns a binding into live input queries, into the text kept in saves and back, and into the
 * label a player reads. The three query methods switch on the device and read the current frame's
 * state from InputSystem, so a binding holds no input state of its own. Writing and labelling
 * check the code range first, because `code` is a plain int that can be set directly, while
 * parsing builds a binding only from a name or number it recognises.
 */
#include "engine/input/binding.h"

#include <charconv>

#include "engine/input/input.h"

namespace hp {

namespace {

// Code 0 is refused for a key but is a real button for the mouse and pad checks below.
bool validKey(int code) { return code > 0 && code < kKeyCodeCount; }
bool validMouse(int code) { return code >= 0 && code < kMouseButtonCount; }
bool validPad(int code) { return code >= 0 && code < kPadButtonCount; }

// An empty binding is valid whatever its code holds. The return after the switch catches a device
// value outside the enum.
bool valid(const InputBinding& b) {
  switch (b.device) {
    case InputBinding::Device::None: return true;
    case InputBinding::Device::Key: return validKey(b.code);
    case InputBinding::Device::Mouse: return validMouse(b.code);
    case InputBinding::Device::Pad: return validPad(b.code);
  }
  return false;
}

}  // namespace

// No range check is needed here: the InputSystem getters answer false for a code out of range.
bool InputBinding::held(const InputSystem& input) const {
  switch (device) {
    case Device::None: return false;
    case Device::Key: return input.getKey(keyCode());
    case Device::Mouse: return input.getMouseButton(code);
    case Device::Pad: return input.getPadButton(padButton());
  }
  return false;
}

bool InputBinding::pressed(const InputSystem& input) const {
  switch (device) {
    case Device::None: return false;
    case Device::Key: return input.getKeyDown(keyCode());
    case Device::Mouse: return input.getMouseButtonDown(code);
    case Device::Pad: return input.getPadButtonDown(padButton());
  }
  return false;
}

bool InputBinding::released(const InputSystem& input) const {
  switch (device) {
    case Device::None: return false;
    case Device::Key: return input.getKeyUp(keyCode());
    case Device::Mouse: return input.getMouseButtonUp(code);
    case Device::Pad: return input.getPadButtonUp(padButton());
  }
  return false;
}

std::string formatBinding(const InputBinding& b) {
  // An out-of-range binding is written as an empty slot: a Key device with code 0 gives "-", which
  // parses back as the default binding.
  if (!valid(b)) return "-";
  switch (b.device) {
    case InputBinding::Device::None: return "-";
    case InputBinding::Device::Key: return "key:" + std::string(keyName(b.keyCode()));
    case InputBinding::Device::Mouse: return "mouse:" + std::to_string(b.code);
    case InputBinding::Device::Pad: return "pad:" + std::string(padButtonName(b.padButton()));
  }
  return "-";
}

std::optional<InputBinding> parseBinding(std::string_view text) {
  if (text == "-") return InputBinding{};
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view device = text.substr(0, colon);
  const std::string_view name = text.substr(colon + 1);
  if (device == "key") {
    const auto key = parseKeyName(name);
    if (!key) return std::nullopt;
    return InputBinding::key(*key);
  }
  if (device == "mouse") {
    // from_chars may stop early, so the end must match too: "mouse:1x" reads 1 but stops at the x
    // and is refused. "mouse:" has no digits, and "mouse:3" fails the range check.
    int button = -1;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), button);
    if (ec != std::errc() || end != name.data() + name.size() || !validMouse(button)) return std::nullopt;
    return InputBinding::mouse(button);
  }
  if (device == "pad") {
    const auto button = parsePadButtonName(name);
    if (!button) return std::nullopt;
    return InputBinding::pad(*button);
  }
  return std::nullopt;
}

std::string keyLabel(KeyCode key) {
  switch (key) {
    case KeyCode::UpArrow: return "\u2191";
    case KeyCode::DownArrow: return "\u2193";
    case KeyCode::LeftArrow: return "\u2190";
    case KeyCode::RightArrow: return "\u2192";
    case KeyCode::Space: return "SPACE";
    case KeyCode::Escape: return "ESC";
    case KeyCode::Return: return "ENTER";
    case KeyCode::Tab: return "TAB";
    case KeyCode::Backspace: return "BACKSPACE";
    case KeyCode::LeftShift: return "L-SHIFT";
    case KeyCode::RightShift: return "R-SHIFT";
    case KeyCode::LeftControl: return "L-CTRL";
    case KeyCode::RightControl: return "R-CTRL";
    case KeyCode::None: return "";
    default: return std::string(keyName(key));  // letters, digits and F-keys read as they are
  }
}

std::string bindingLabel(const InputBinding& b, PadStyle style) {
  if (!valid(b)) return "";
  switch (b.device) {
    case InputBinding::Device::None: return "";
    case InputBinding::Device::Key: return keyLabel(b.keyCode());
    // The check above limits the code to 0, 1 or 2, so the last branch means 2. A larger
    // kMouseButtonCount would need more labels here.
    case InputBinding::Device::Mouse: return b.code == 0 ? "MOUSE" : b.code == 1 ? "RIGHT MOUSE" : "MIDDLE MOUSE";
    case InputBinding::Device::Pad: return padButtonLabel(b.padButton(), style);
  }
  return "";
}

}  // namespace hp
