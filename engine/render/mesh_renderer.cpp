/*
 * Enrols a mesh renderer in its world's RenderRegistry while it is enabled, and uses the transform
 * to carry its mesh's bounds into world space.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_registry.h"

namespace hp {

Bounds MeshRenderer::worldBounds() const {
  if (!mesh) return {};
  return mesh->bounds().transformed(transform().localToWorldMatrix());
}

void MeshRenderer::onEnable() { gameObject().world().get<RenderRegistry>().add(*this); }
void MeshRenderer::onDisable() { gameObject().world().get<RenderRegistry>().remove(*this); }

}  // namespace hp
