/*
 * Writes the ambient colour into the current render settings and the sky colours into the main
 * camera, from both hooks. Without a camera the ambient light is still set, and only start()
 * warns.
 */
#include "content/places/place_atmosphere.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/scene_render_settings.h"

namespace hp::content {

void PlaceAtmosphere::onEnable() { apply(); }

void PlaceAtmosphere::start() {
  if (!Camera::main()) Debug::warning(gameObject().name() + ": no main camera to give the sky colours to");
  apply();
}

void PlaceAtmosphere::apply() {
  SceneRenderSettings::current().ambientColor = ambient;
  if (Camera* camera = Camera::main()) {
    camera->clear = CameraClear::SkyGradient;
    camera->skyTop = skyTop;
    camera->skyHorizon = skyHorizon;
  }
}

}  // namespace hp::content
