/*
 * Picks the scheme from the touch-build flag first and the device last used second, and words the
 * flip instruction for whichever scheme it is given.
 */
#include "game/gameflow/control_scheme.h"

#include "game/controls/control_hints.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/ride/trick.h"
#include "game/ride/trick_input.h"

namespace hp {

ControlScheme currentControlScheme() {
  const XPGameManager* game = XPGameManager::instance.get();
  if (game && game->isMobile) return ControlScheme::Touch;
  return hintsForPad() ? ControlScheme::Gamepad : ControlScheme::Keyboard;
}

std::string flipInstruction(ControlScheme scheme) {
  // The lookup may give no row; the label then falls back to "Flip" and the keys to the TrickUp
  // binding.
  const TrickRow* flip = findTrick(Trick::ROTATE_VERTICAL);
  if (scheme == ControlScheme::Touch) {
    return "TUTORIAL: Hold the " + std::string(flip ? flip->displayName : "Flip") +
           " button on the right to flip your player.";
  }
  // The keys or the pad button as the player has them bound ("W / ↑", "D-PAD ↑").
  const std::string keys = flip ? trickKeysHint(*flip) : actionHint(RideAction::TrickUp);
  // Keyboard and Gamepad share this sentence; the hint functions supply the words that differ.
  return "TUTORIAL: Hold " + keys + " to flip your player.";
}

}  // namespace hp
