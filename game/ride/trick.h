#pragma once
// The trick identifiers and their catalogue: points, display name, animation trigger, unlock.
#include <cstdint>
#include <string>
#include <string_view>

namespace hp {

enum class Trick : std::int32_t {
  NONE = 0,
  ROTATE_HORIZONTAL = 1,
  ROTATE_VERTICAL = 2,
  NO_FOOTER = 3,
  BAR_SPIN = 4,
  SUPERMAN = 5,
  TAIL_GRAB = 6,
  NO_HANDER = 7,
  ONE_HANDER = 8,
  TAIL_WHIP = 9,
};

/// The identifier as written ("SUPERMAN", "TAIL_WHIP"); also the animation trigger and the name
/// of the on-screen button.
std::string_view trickIdentifier(Trick trick);
/// Points per held frame; any value outside the catalogue scores 3.
std::int32_t trickPoints(Trick trick);
/// Text of the display's trick line: "Flip", "Horizontal", otherwise the identifier with spaces.
std::string trickDisplayName(Trick trick);
/// Name passed to the unlock check; empty when the trick needs none.
std::string_view trickUnlockName(Trick trick);

}  // namespace hp
