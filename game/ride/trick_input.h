#pragma once
// Which trick this frame's input asks for: the rows of the trick table are tried in their order
// and the first one whose input holds wins, so the order is part of the controls: W beats A, a
// locked trick falls through to the rows below it.
#include <functional>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "game/ride/trick.h"

namespace hp {

/// The input of one frame as the rider controller sees it.
struct TrickInputFrame {
  bool up = false;     // W or Up arrow held
  bool down = false;   // S or Down arrow held
  bool left = false;   // A or Left arrow held
  bool right = false;  // D or Right arrow held
  bool mouse = false;  // primary mouse button held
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

/// The two keys of a direction: the letter first (W, A, S, D), then the arrow.
struct DirectionKeys {
  KeyCode letter = KeyCode::None;
  KeyCode arrow = KeyCode::None;
};
DirectionKeys keysOf(TrickKey key);

/// The keyboard, mouse and pointer part of the frame, read from the current world's input.
TrickInputFrame readDesktopInput();

}  // namespace hp
