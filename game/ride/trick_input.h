#pragma once
// Which trick this frame's input asks for: the rows of the trick table are tried in their order
// and the first one whose input holds wins, so the order is part of the controls: W beats A, a
// locked trick falls through to the rows below it.
#include <functional>
#include <string>
#include <string_view>

#include "game/controls/control_settings.h"
#include "game/ride/trick.h"

namespace hp {

/// The input of one frame as the rider controller sees it.
struct TrickInputFrame {
  // The trick directions and the grab modifier, held (or toggled on) on any of their bindings:
  // W or the up arrow, S or down, A or left, D or right, and the primary mouse button, unless
  // the player bound them elsewhere.
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool mouse = false;
  bool pointerOverUI = false;
  /// The held on-screen trick button's name; "" when none.
  std::string button;
  bool airborne = false;
  /// Whether the unlock of that name is owned.
  std::function<bool(std::string_view)> unlocked;

  bool held(TrickKey key) const;
};

struct TrickChoice {
  Trick trick = Trick::NONE;
  SpeedStep step = SpeedStep::None;
  /// Seconds into the trick routine at which the pose freezes; -1 without a trick.
  float pausePoint = -1.0f;
  float animSpeed = 1.0f;
  /// The chosen trick plays for a fixed time once started.
  bool oneButton = false;
};

/// The first matching row of the trick table, or NONE.
TrickChoice chooseTrick(const TrickInputFrame& input);

/// Whether the player is still holding a trick as the wheels touch: an on-screen trick button,
/// or keys (a pad's stick and d-pad are the arrows) that ask for a trick the rider owns. Such a
/// landing fails, whichever way the trick is held; the one rule every control scheme reads.
bool trickHeldAtTouchdown(const TrickInputFrame& input);

/// The riding action that asks for a direction.
RideAction actionOf(TrickKey key);

/// Tricks for players who cannot hold a key: a press of a direction starts its trick and the
/// next press of it ends it; a press of another direction switches to that one. The grab
/// modifier toggles on its own. A toggled trick counts as held, at touchdown too.
class TrickToggles {
 public:
  /// Takes this frame's presses.
  void update(const ControlSettings& controls);
  /// Everything off (a new jump, the run ended, the mode changed).
  void clear();
  /// The one-button trick plays on by itself once started: its direction goes off at once.
  void endDirection() { direction_ = TrickKey::None; }

  TrickKey direction() const { return direction_; }
  bool grab() const { return grab_; }

 private:
  TrickKey direction_ = TrickKey::None;
  bool grab_ = false;
};

/// The keys of a trick as hints show them, from the current bindings: "W / ↑", or "MOUSE + W" for
/// a grab; once a pad is in use "D-PAD ↑" and "A + D-PAD ↑".
std::string trickKeysHint(const TrickRow& trick);

/// The directions, the grab modifier and the pointer of this frame, read from the current
/// world's input through the player's bindings; from `toggles` instead when tricks toggle.
TrickInputFrame readTrickInput(const TrickToggles* toggles);

}  // namespace hp
