#include "game/ride/xp_set_rag_doll.h"

#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/frontend/xp_player_manager.h"

namespace hp {

void XPSetRagDoll::onEnable() {
  if (!modelsHolder) {
    Debug::warning("XPSetRagDoll on " + gameObject().name() + " has no models holder");
    return;
  }
  const bool known = bool(XPPlayerManager::instance);
  if (!known) Debug::warning("XPSetRagDoll: no player manager; every ragdoll model stays hidden");
  const std::string player = known ? XPPlayerManager::instance->nameOfSelectedPlayer : std::string();
  // Every name contains the empty one: it would show all the riders' ragdolls on top of each other.
  const bool named = known && !player.empty();
  if (known && !named) Debug::warning("XPSetRagDoll: no rider is selected; every ragdoll model stays hidden");
  // Copied first: activating a model may run code that re-parents objects.
  const std::vector<Transform*> children = modelsHolder->children();
  for (Transform* child : children) {
    GameObject& model = child->gameObject();
    model.setActive(false);
    if (named && model.name().find(player) != std::string::npos) model.setActive(true);
  }
}

}  // namespace hp
