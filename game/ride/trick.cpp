#include "game/ride/trick.h"

#include <algorithm>

namespace hp {

std::string_view trickIdentifier(Trick trick) {
  switch (trick) {
    case Trick::NONE: return "NONE";
    case Trick::ROTATE_HORIZONTAL: return "ROTATE_HORIZONTAL";
    case Trick::ROTATE_VERTICAL: return "ROTATE_VERTICAL";
    case Trick::NO_FOOTER: return "NO_FOOTER";
    case Trick::BAR_SPIN: return "BAR_SPIN";
    case Trick::SUPERMAN: return "SUPERMAN";
    case Trick::TAIL_GRAB: return "TAIL_GRAB";
    case Trick::NO_HANDER: return "NO_HANDER";
    case Trick::ONE_HANDER: return "ONE_HANDER";
    case Trick::TAIL_WHIP: return "TAIL_WHIP";
  }
  return "NONE";
}

std::int32_t trickPoints(Trick trick) {
  switch (trick) {
    case Trick::ROTATE_HORIZONTAL: return 16;
    case Trick::ROTATE_VERTICAL: return 6;
    case Trick::NO_FOOTER: return 3;
    case Trick::BAR_SPIN: return 5;
    case Trick::SUPERMAN: return 6;
    case Trick::TAIL_GRAB: return 6;
    case Trick::NO_HANDER: return 16;
    case Trick::ONE_HANDER: return 16;
    case Trick::TAIL_WHIP: return 3;
    default: return 3;
  }
}

std::string trickDisplayName(Trick trick) {
  if (trick == Trick::ROTATE_VERTICAL) return "Flip";
  if (trick == Trick::ROTATE_HORIZONTAL) return "Horizontal";
  std::string name(trickIdentifier(trick));
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

std::string_view trickUnlockName(Trick trick) {
  switch (trick) {
    case Trick::ROTATE_HORIZONTAL: return "Horizontal";
    case Trick::NO_FOOTER: return "No Footer";
    case Trick::SUPERMAN: return "Superman";
    case Trick::TAIL_GRAB: return "Tail Grab";
    case Trick::NO_HANDER: return "No Hander";
    case Trick::ONE_HANDER: return "One Hander";
    case Trick::TAIL_WHIP: return "Tail Spin";
    default: return "";
  }
}

}  // namespace hp
