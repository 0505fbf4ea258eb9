/*
 * Enrols a post-processing volume in its world's RenderRegistry on enable and takes it out again
 * on disable.
 */
#include "engine/render/post_process.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_registry.h"

namespace hp {

void PostProcessVolume::onEnable() { gameObject().world().get<RenderRegistry>().add(*this); }
void PostProcessVolume::onDisable() { gameObject().world().get<RenderRegistry>().remove(*this); }

}  // namespace hp
