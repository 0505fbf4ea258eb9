/*
 * Searches the whole model list by name, skipping empty references; when nothing matches it only
 * warns and leaves every model as it was.
 */
#include "game/ride/ragdoll_model_select.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace hp {

void RagdollModelSelect::SetVisible(const std::string& modelName) {
  bool shown = false;
  for (const Ref<GameObject>& model : models) {
    if (model && model->name() == modelName) {
      model->setActive(true);
      shown = true;
    }
  }
  if (!shown) Debug::warning("RagdollModelSelect: no scooter model named \"" + modelName + "\"");
}

}  // namespace hp
