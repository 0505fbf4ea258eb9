/*
 * Enrols a light in its own world's RenderRegistry while it is enabled, and reads its direction
 * from the transform's forward axis.
 */
#include "engine/render/light.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_registry.h"

namespace hp {

Vec3 Light::direction() const { return transform().forward(); }

void Light::onEnable() { gameObject().world().get<RenderRegistry>().add(*this); }
void Light::onDisable() { gameObject().world().get<RenderRegistry>().remove(*this); }

}  // namespace hp
