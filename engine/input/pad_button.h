#pragma once
// The buttons of a gamepad as the game reads them, named by position (south is the bottom face
// button whatever its letter), so one binding fits every make of pad. The left stick counts as
// four more buttons, held while it leans past a threshold, and each trigger as one.
#include <optional>
#include <string>
#include <string_view>

namespace hp {

// clang-format off
enum class PadButton {
  South, East, West, North,
  LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
  Back, Start, LeftStick, RightStick,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  StickUp, StickDown, StickLeft, StickRight,
  Count,
};
// clang-format on

inline constexpr int kPadButtonCount = static_cast<int>(PadButton::Count);

/// How a pad labels its buttons, so hints can name them as printed on it.
enum class PadStyle { Generic, Xbox, PlayStation, Nintendo };

/// The name timelines and saves use: "South", "DpadUp", "StickLeft" ...
std::string_view padButtonName(PadButton button);
/// The button of a name; case does not matter. Empty for an unknown name.
std::optional<PadButton> parsePadButtonName(std::string_view name);
/// What the player reads on the pad: "A" or "✕" for south, "LB" or "L1", "D-PAD ↑", "STICK ←".
std::string padButtonLabel(PadButton button, PadStyle style);

}  // namespace hp
