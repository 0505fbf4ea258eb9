#pragma once
// Which controls the player has right now, so that screens name the ones in their hands: a touch
// build's on-screen buttons, otherwise a gamepad when the last press was on one, otherwise the
// keyboard and mouse.
#include <string>

namespace hp {

enum class ControlScheme { Keyboard, Gamepad, Touch };

/// Touch when the game manager runs a touch build; a pad when the last press was on one (or one
/// was just plugged in); else keys.
ControlScheme currentControlScheme();

/// The tutorial's instruction for the flip, in the words of `scheme`: its keys or pad button as
/// bound now ("Hold W / ↑ ...", "Hold D-PAD ↑ ..."), or the on-screen button's label.
std::string flipInstruction(ControlScheme scheme);

}  // namespace hp
