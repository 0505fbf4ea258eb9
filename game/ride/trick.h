#pragma once
// The tricks: their identifiers and the one table that says everything about each of them.
//
// Every place that needs to know a trick reads its row here: the input (which keys, with or
// without the mouse modifier, and in which order the rows are tried), the score (points), the
// trick line (display name), the unlock check and the shop (unlock key), the rider's animation
// (one trigger and one pose per identifier), the screens (key hints, touch buttons, the pause
// panel) and the autoplay bot. Adding a trick is one row here and one pose in the rider's poses;
// tests check that every row has both, a key hint, a touch button and an unlock.
#include <cstdint>
#include <span>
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

/// The direction held to ask for a trick: W or the up arrow, S or down, A or left, D or right (a
/// gamepad's stick and d-pad too). The order is the order the controls are listed in.
enum class TrickKey { None, Up, Left, Down, Right };

/// Which rotation speed a row builds up while its trick is held.
enum class SpeedStep { None, Vertical, Horizontal };

/// One trick, as every part of the game sees it.
struct TrickRow {
  Trick id = Trick::NONE;
  /// The identifier as written ("SUPERMAN"): the animation trigger, the name of the on-screen
  /// button (and of a replay's "button down" line), and of its key hint "Hint_" + identifier.
  std::string_view identifier;
  /// Text of the trick line when the trick starts.
  std::string_view displayName;
  /// Name passed to the unlock check, and the menu-kit key "AAA_" + name that owns it (1 = owned);
  /// empty when the trick needs no unlock.
  std::string_view unlockKey;
  /// Points per held frame.
  std::int32_t points = 3;
  /// The direction that asks for it; None: the input never chooses it.
  TrickKey key = TrickKey::None;
  /// Asked for with the primary mouse button held (the grabs); on touch, the left thumb's buttons.
  bool modifier = false;
  SpeedStep step = SpeedStep::None;
  /// Seconds into the trick routine at which the pose freezes.
  float pausePoint = 0.5f;
  /// Speed the rider animation plays at while the trick starts.
  float animSpeed = 1.0f;
  /// Plays for a fixed time once started and must be over before touchdown (the tail whip).
  bool oneButton = false;
  /// Its keys act on the ramp too, and not while the pointer is over the interface (the flip,
  /// which is also the one trick everybody owns).
  bool keysOnRamp = false;

  bool chosenByInput() const { return key != TrickKey::None; }
};

/// Every trick, in the order the input tries them: the first row whose input holds wins, so W
/// beats A, and a locked trick falls through to the rows below it.
std::span<const TrickRow> trickTable();
/// The row of `trick`; null for NONE and for values outside the table.
const TrickRow* findTrick(Trick trick);

/// The identifier as written ("SUPERMAN", "TAIL_WHIP"); "NONE" outside the table.
std::string_view trickIdentifier(Trick trick);
/// Points per held frame; any value outside the table scores 3.
std::int32_t trickPoints(Trick trick);
/// Text of the display's trick line: "Flip", "Horizontal", otherwise the identifier with spaces.
std::string trickDisplayName(Trick trick);
/// Name passed to the unlock check; empty when the trick needs none.
std::string_view trickUnlockName(Trick trick);

}  // namespace hp
