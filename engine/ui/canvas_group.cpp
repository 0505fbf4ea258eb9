/*
 * Walks from an object up through its parents, folding enabled groups into one state.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace hp {

GroupState GroupState::combinedWith(const CanvasGroup& group) const {
  // Alphas 0.5 and 0.5 give 0.25; a flag once false stays false, whatever later groups hold.
  return {alpha * group.alpha, interactable && group.interactable, blocksRaycasts && group.blocksRaycasts};
}

GroupState groupStateOf(const GameObject& object) {
  GroupState state;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (const CanvasGroup* group : t->gameObject().getComponents<CanvasGroup>()) {
      if (group->enabled()) state = state.combinedWith(*group);
    }
  }
  return state;
}

}  // namespace hp
