/*
 * Returns fog and ambient light to their defaults when the active scene unloads; the unloading of
 * another scene leaves them alone.
 */
#include "engine/render/scene_render_settings.h"

#include "engine/core/world.h"

namespace hp {

SceneRenderSettings& SceneRenderSettings::current() { return World::current().get<SceneRenderSettings>(); }

void SceneRenderSettings::onSceneUnloading(Scene& scene) {
  if (&scene != &world_.activeScene()) return;
  fog = FogSettings{};
  ambientColor = SceneRenderSettings(world_).ambientColor;
}

}  // namespace hp
