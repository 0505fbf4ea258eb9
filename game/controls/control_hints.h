#pragma once
// What to press, as the screens say it: the current bindings in the words of the hands in use
// (keys and mouse, or the pad's own button names once the player's last press was on a pad).
#include <string>

#include "game/controls/control_settings.h"

namespace hp {

/// Hints name the pad's buttons: the player's last press was on a pad.
bool hintsForPad();
/// What to press for an action: "ESC", "W / ↑", or on a pad its first button, "START".
std::string actionHint(RideAction action);
/// The first binding of an action on the keyboard or the pad, as the player reads it ("L-SHIFT",
/// "MOUSE", "A"); "" when it has none there.
std::string firstBindingLabel(RideAction action, bool pad);

}  // namespace hp
