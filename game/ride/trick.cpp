#include "game/ride/trick.h"

#include <array>

namespace hp {

namespace {

using K = TrickKey;
using S = SpeedStep;

// Rows in input order. The flip's keys work on the ramp and it needs no unlock; the tail whip is
// the one-button trick; the bar spin has points and a pose but no input asks for it.
constexpr std::array<TrickRow, 9> kTricks = {{
    // id, identifier, display name, unlock key, points, key, modifier, step, pause, anim speed,
    // one button, keys on the ramp
    {Trick::ROTATE_VERTICAL, "ROTATE_VERTICAL", "Flip", "", 6, K::Up, false, S::Vertical, 0.5f, 1, false, true},
    {Trick::ROTATE_HORIZONTAL, "ROTATE_HORIZONTAL", "Horizontal", "Horizontal", 16, K::Left, false, S::Horizontal, 0.5f,
     1, false, false},
    {Trick::NO_FOOTER, "NO_FOOTER", "NO FOOTER", "No Footer", 3, K::Up, true, S::Vertical, 0.5f, 2, false, false},
    {Trick::SUPERMAN, "SUPERMAN", "SUPERMAN", "Superman", 6, K::Down, false, S::Vertical, 0.5f, 2, false, false},
    {Trick::TAIL_GRAB, "TAIL_GRAB", "TAIL GRAB", "Tail Grab", 6, K::Down, true, S::Vertical, 0.5f, 1, false, false},
    {Trick::ONE_HANDER, "ONE_HANDER", "ONE HANDER", "One Hander", 16, K::Left, true, S::Horizontal, 0.2f, 2, false,
     false},
    {Trick::TAIL_WHIP, "TAIL_WHIP", "TAIL WHIP", "Tail Spin", 3, K::Right, false, S::None, 0.5f, 1, true, false},
    {Trick::NO_HANDER, "NO_HANDER", "NO HANDER", "No Hander", 16, K::Right, true, S::Horizontal, 0.2f, 2, false, false},
    {Trick::BAR_SPIN, "BAR_SPIN", "BAR SPIN", "", 5, K::None, false, S::None, 0.5f, 1, false, false},
}};

}  // namespace

std::span<const TrickRow> trickTable() { return kTricks; }

const TrickRow* findTrick(Trick trick) {
  for (const TrickRow& row : kTricks) {
    if (row.id == trick) return &row;
  }
  return nullptr;
}

std::string_view trickIdentifier(Trick trick) {
  const TrickRow* row = findTrick(trick);
  return row ? row->identifier : "NONE";
}

std::int32_t trickPoints(Trick trick) {
  const TrickRow* row = findTrick(trick);
  return row ? row->points : 3;
}

std::string trickDisplayName(Trick trick) {
  const TrickRow* row = findTrick(trick);
  return std::string(row ? row->displayName : "NONE");
}

std::string_view trickUnlockName(Trick trick) {
  const TrickRow* row = findTrick(trick);
  return row ? row->unlockKey : "";
}

}  // namespace hp
