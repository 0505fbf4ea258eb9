/*
 * Gives pad buttons their two kinds of text: a fixed name for timelines and saves, which can be
 * parsed back, and a label for the player that depends on the make of pad. Names come from a table
 * indexed by the PadButton value, while labels are picked by a switch and are not meant for
 * parsing.
 */
#include "engine/input/pad_button.h"

#include <array>
#include <cctype>

namespace hp {

namespace {

// Same order as PadButton. Changing a spelling here also changes what parsePadButtonName accepts,
// so text written with the old name would no longer be read.
constexpr std::array<std::string_view, kPadButtonCount> kNames = {
    "South",        "East",      "West",    "North",     "LeftShoulder", "RightShoulder", "LeftTrigger",
    "RightTrigger", "Back",      "Start",   "LeftStick", "RightStick",   "DpadUp",        "DpadDown",
    "DpadLeft",     "DpadRight", "StickUp", "StickDown", "StickLeft",    "StickRight",
};
// StickRight is the last button, so a name missing or added before it moves it out of place and
// stops the build.
static_assert(kNames[static_cast<int>(PadButton::StickRight)] == "StickRight", "pad names out of step");

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

/// Face buttons south, east, west, north as each make prints them.
std::array<std::string_view, 4> faceLabels(PadStyle style) {
  // padButtonLabel indexes the result with the button value, so the order must be that of the
  // first four PadButton entries. East has value 1 and reads "B" on an Xbox pad but "A" on a
  // Nintendo one.
  switch (style) {
    case PadStyle::PlayStation: return {"\u2715", "\u25CB", "\u25A1", "\u25B3"};
    // Nintendo prints B at the bottom and A on the right.
    case PadStyle::Nintendo: return {"B", "A", "Y", "X"};
    case PadStyle::Xbox:
    case PadStyle::Generic: break;
  }
  return {"A", "B", "X", "Y"};
}

}  // namespace

std::string_view padButtonName(PadButton button) {
  const int index = static_cast<int>(button);
  // Count and stray values give "None", which parsePadButtonName does not accept.
  if (index < 0 || index >= kPadButtonCount) return "None";
  return kNames[index];
}

std::optional<PadButton> parsePadButtonName(std::string_view name) {
  // Starts at 0, since South is a real button and the enum has no empty entry.
  for (int i = 0; i < kPadButtonCount; ++i) {
    if (equalsIgnoreCase(kNames[i], name)) return static_cast<PadButton>(i);
  }
  return std::nullopt;
}

std::string padButtonLabel(PadButton button, PadStyle style) {
  const bool ps = style == PadStyle::PlayStation;
  const bool nintendo = style == PadStyle::Nintendo;
  switch (button) {
    case PadButton::South:
    case PadButton::East:
    case PadButton::West:
    case PadButton::North: return std::string(faceLabels(style)[static_cast<int>(button)]);
    case PadButton::LeftShoulder: return ps ? "L1" : nintendo ? "L" : "LB";
    case PadButton::RightShoulder: return ps ? "R1" : nintendo ? "R" : "RB";
    case PadButton::LeftTrigger: return ps ? "L2" : nintendo ? "ZL" : "LT";
    case PadButton::RightTrigger: return ps ? "R2" : nintendo ? "ZR" : "RT";
    case PadButton::Back: return ps ? "SHARE" : nintendo ? "\u2212" : "BACK";
    case PadButton::Start: return ps ? "OPTIONS" : nintendo ? "+" : "START";
    // Nintendo pads share the generic stick labels; from the d-pad on, the style plays no part.
    case PadButton::LeftStick: return ps ? "L3" : "LS";
    case PadButton::RightStick: return ps ? "R3" : "RS";
    case PadButton::DpadUp: return "D-PAD \u2191";
    case PadButton::DpadDown: return "D-PAD \u2193";
    case PadButton::DpadLeft: return "D-PAD \u2190";
    case PadButton::DpadRight: return "D-PAD \u2192";
    case PadButton::StickUp: return "STICK \u2191";
    case PadButton::StickDown: return "STICK \u2193";
    case PadButton::StickLeft: return "STICK \u2190";
    case PadButton::StickRight: return "STICK \u2192";
    case PadButton::Count: break;
  }
  return "?";
}

}  // namespace hp
