/*
 * Keeps lists of enrolled renderers, lights, cameras and volumes, and turns them into plain frame
 * data. Components add and remove themselves; gather() then copies the camera, the renderers, the
 * lights and the scene environment, and looks at volumes last, if the camera's settings ask for
 * post-processing. Listed renderers, lights and volumes are checked again for being alive and
 * active while gathering.
 */
#include "engine/render/render_registry.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process.h"
#include "engine/render/scene_render_settings.h"

namespace hp {

namespace {
template <class T>
void eraseRef(std::vector<Ref<T>>& list, T* item) {
  // Also drops references that no longer lead to an object, and every copy of the item, since
  // add() does not check for duplicates.
  std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}
}  // namespace

void RenderRegistry::add(MeshRenderer& r) { renderers_.emplace_back(&r); }
void RenderRegistry::remove(MeshRenderer& r) { eraseRef(renderers_, &r); }
void RenderRegistry::add(Light& l) { lights_.emplace_back(&l); }
void RenderRegistry::remove(Light& l) { eraseRef(lights_, &l); }
void RenderRegistry::add(Camera& c) { cameras_.emplace_back(&c); }
void RenderRegistry::remove(Camera& c) { eraseRef(cameras_, &c); }
void RenderRegistry::add(PostProcessVolume& v) { volumes_.emplace_back(&v); }
void RenderRegistry::remove(PostProcessVolume& v) { eraseRef(volumes_, &v); }

RenderRegistry& RenderRegistry::current() { return World::current().get<RenderRegistry>(); }

RenderFrame RenderRegistry::gather(const Camera* camera) const {
  RenderFrame frame;
  gather(frame, camera);
  return frame;
}

void RenderRegistry::gather(RenderFrame& out, const Camera* camera) const {
  // clear() keeps the vectors' capacity for reuse; view and depth of field are reset so that
  // nothing from the last frame survives when their steps below are skipped.
  out.items.clear();
  out.lights.clear();
  out.view = RenderView{};
  out.depthOfField = RenderDepthOfField{};

  // A camera passed in is used without checking that it is enabled.
  if (!camera) camera = Camera::main();
  if (camera) {
    RenderView& v = out.view;
    v.valid = true;
    v.position = camera->transform().position();
    v.rotation = camera->transform().rotation();
    v.view = camera->viewMatrix();
    v.fieldOfView = camera->fieldOfView;
    v.nearClip = camera->nearClip;
    v.farClip = camera->farClip;
    v.clear = camera->clear;
    v.clearColor = camera->clearColor;
    v.skyTop = camera->skyTop;
    v.skyHorizon = camera->skyHorizon;
    v.settings = camera->renderSettings();
  }

  for (const auto& ref : renderers_) {
    const MeshRenderer* r = ref.get();
    if (!r || !r->isActiveAndEnabled() || !r->mesh || r->mesh->triangleCount() == 0) continue;
    out.items.push_back({r->mesh, r->material, r->transform().localToWorldMatrix(), r->castShadows, r->receiveShadows});
  }
  for (const auto& ref : lights_) {
    const Light* l = ref.get();
    if (!l || !l->isActiveAndEnabled()) continue;
    out.lights.push_back({l->type, l->direction(), l->color, l->intensity, l->shadows, l->shadowStrength});
  }

  if (const auto* env = world_.find<SceneRenderSettings>()) {
    out.fog = env->fog;
    out.ambientColor = env->ambientColor;
  } else {
    // Fog and ambient light were not reset above, so this branch must write them too.
    const SceneRenderSettings defaults(world_);
    out.fog = defaults.fog;
    out.ambientColor = defaults.ambientColor;
  }

  if (!camera || !camera->renderSettings().postProcessing) return;
  // The strongest enabled volume with an active depth of field wins; volumes are not blended.
  float bestWeight = 0;
  for (const auto& ref : volumes_) {
    const PostProcessVolume* volume = ref.get();
    if (!volume || !volume->isActiveAndEnabled() || !volume->profile || volume->weight <= 0) continue;
    const DepthOfField* dof = volume->profile->get<DepthOfField>();
    // The strict comparison leaves ties with the earlier volume: for weights 0.5, 1 and 1 the
    // second one wins.
    if (!dof || !dof->active || volume->weight <= bestWeight) continue;
    bestWeight = volume->weight;
    out.depthOfField = {true, dof->focusDistance, dof->aperture, dof->focalLength};
  }
}

}  // namespace hp
