#include "game/gameflow/control_scheme.h"

#include "engine/input/input.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/ride/trick.h"
#include "game/ride/trick_input.h"

namespace hp {

namespace {

std::string directionName(TrickKey key) {
  switch (key) {
    case TrickKey::Up: return "Up";
    case TrickKey::Down: return "Down";
    case TrickKey::Left: return "Left";
    case TrickKey::Right: return "Right";
    case TrickKey::None: break;
  }
  return "the flip";
}

}  // namespace

ControlScheme currentControlScheme() {
  const XPGameManager* game = XPGameManager::instance.get();
  if (game && game->isMobile) return ControlScheme::Touch;
  return Input::gamepadConnected() ? ControlScheme::Gamepad : ControlScheme::Keyboard;
}

std::string flipInstruction(ControlScheme scheme) {
  const TrickRow* flip = findTrick(Trick::ROTATE_VERTICAL);
  const TrickKey key = flip ? flip->key : TrickKey::Up;
  switch (scheme) {
    case ControlScheme::Touch:
      return "TUTORIAL: Hold the " + std::string(flip ? flip->displayName : "Flip") +
             " button on the right to flip your player.";
    case ControlScheme::Gamepad:
      return "TUTORIAL: Hold " + directionName(key) + " on the stick or d-pad to flip your player.";
    case ControlScheme::Keyboard: break;
  }
  return "TUTORIAL: Hold " + std::string(keyName(keysOf(key).letter)) + " to flip your player.";
}

}  // namespace hp
