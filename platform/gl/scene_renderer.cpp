/*
 * Turns one RenderFrame into OpenGL draws. Items go through the batcher into drawList_, those
 * whose bounds meet the camera frustum are noted in visible_, and the shadow map is refreshed
 * before the mesh program is picked, since its result decides the variant. Opaque meshes are drawn
 * next, then the sky, see-through meshes and particles. visible_ points into drawList_, so that
 * list must not change until drawing ends, and drawItem relies on render having stored the chosen
 * program in mesh_ and made it current.
 */
#include "platform/gl/scene_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/gl/gl_space.h"
#include "platform/gl/scene_shaders.h"

namespace hp::platform {

namespace {
// Stands in for items whose material is null; built on the first call and shared by later ones.
const Material& defaultMaterial() {
  static const Material material("Default", Color::fromRgb(0xc8c8c8));
  return material;
}
Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }
}  // namespace

SceneRenderer::SceneRenderer()
    : sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      depth_("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment) {}

// The three flags form a slot number from 0 to 7: shadows and blur without fog give 4 + 0 + 1 = 5.
// A variant is built the first time its slot is asked for and kept afterwards. Each macro is
// passed as 1 or 0, never left out, because the shaders test it with #if.
GlProgram& SceneRenderer::meshProgram(bool shadows, bool fog, bool blur) {
  auto& slot = meshVariants_[(shadows ? 4 : 0) + (fog ? 2 : 0) + (blur ? 1 : 0)];
  if (!slot) {
    auto flag = [](const char* name, bool on) { return std::string("#define ") + name + (on ? " 1\n" : " 0\n"); };
    slot = std::make_unique<GlProgram>("mesh", shaders::kMeshVertex, shaders::kMeshFragment,
                                       flag("SHADOWS", shadows) + flag("FOG", fog) + flag("BLUR", blur));
  }
  return *slot;
}

SceneRenderer::~SceneRenderer() = default;

// Runs after the opaque meshes, with their depth still in place. The sky's vertices sit at depth
// 1, the same value as cleared pixels, so the test must be GL_LEQUAL; GL_LESS would reject them.
// Depth writing and GL_LESS are put back at the end, but culling stays off and sky_ stays current,
// which the caller has to undo.
void SceneRenderer::drawSky(const RenderFrame& frame, const Mat4& viewProjection, float blurScale) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sky_.use();
  sky_.set("uInverseViewProjection", glm::inverse(viewProjection));
  sky_.set("uTop", rgb(frame.view.skyTop));
  sky_.set("uHorizon", rgb(frame.view.skyHorizon));
  sky_.set("uFarBlur", std::clamp(blurScale, 0.0f, 1.0f));
  fullScreen_.bind();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

void SceneRenderer::drawItem(const RenderItem& item, DrawStats& stats) {
  const Material& material = item.material ? *item.material : defaultMaterial();
  const GpuMesh& gpu = meshes_.get(item.mesh);
  mesh_->set("uModel", item.localToWorld);
  // The inverse transpose keeps normals at right angles to faces under uneven scale: with x scaled
  // by 2, a normal (1, 1, 0) becomes (0.5, 1, 0).
  mesh_->set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.localToWorld))));
  mesh_->set("uColor", Vec4(material.color.r, material.color.g, material.color.b, material.color.a));
  mesh_->set("uEmissive", rgb(material.emissive));
  glBindVertexArray(gpu.vao);
  glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  stats.triangles += std::size_t(gpu.indexCount / 3);
  ++stats.drawCalls;
}

void SceneRenderer::render(const RenderFrame& frame, const std::vector<ParticleBillboard>& particles, int width,
                           int height, unsigned target, float blurScale, PassClock& clock, DrawStats& stats) {
  const RenderView& view = frame.view;
  const float aspect = height > 0 ? float(width) / float(height) : 1.0f;
  const Mat4 viewProjection = glProjection(view, aspect) * view.view;

  batcher_.process(frame.items, drawList_);
  const Frustum frustum(viewProjection);
  const Vec3 forward = view.rotation * axes::forward;
  visible_.clear();
  for (const RenderItem& item : drawList_) {
    const Bounds world = item.mesh->bounds().transformed(item.localToWorld);
    if (!frustum.intersects(world)) continue;
    // Depth along the view direction to the centre of the bounds, not straight-line distance: a
    // centre 4 ahead and 3 to the side gets 4, not 5.
    visible_.push_back({&item, glm::dot(world.center() - view.position, forward)});
  }

  clock.mark(RenderPass::Prepare);

  const RenderLight* light = frame.lights.empty() ? nullptr : &frame.lights.front();
  Mat4 lightViewProjection(1.0f);
  bool shadows = false;
  if (light && light->shadows && view.settings.shadows && depth_.valid()) {
    Bounds visible;
    // Only visible items shape the map's region, while the casters come from frame.items, so
    // something off screen can still throw its shadow into view.
    for (const Visible& v : visible_) visible.encapsulate(v.item->mesh->bounds().transformed(v.item->localToWorld));
    const Bounds region = shadowReceiverRegion(visible, view.position, forward);
    shadows = shadowMap_.update(light->direction, region, frame.items, batcher_.motion(), meshes_, depth_, stats);
    if (shadows) lightViewProjection = shadowMap_.fit().viewProjection;
  }
  mesh_ = &meshProgram(shadows, frame.fog.enabled, blurScale > 0);
  clock.mark(RenderPass::Shadow);

  // The shadow update leaves its own framebuffer and viewport set, so both are set again here.
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  // glClear obeys the depth mask, so writing must be on before it.
  glDepthMask(GL_TRUE);
  const Color clear = view.clear == CameraClear::SolidColor ? view.clearColor : view.skyHorizon;
  // Alpha starts at the blur of something infinitely far away, where |depth - focus| / depth tends
  // to 1.
  glClearColor(clear.r, clear.g, clear.b, std::clamp(blurScale, 0.0f, 1.0f));
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glFrontFace(kFrontFaceClockwise ? GL_CW : GL_CCW);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  mesh_->use();
  mesh_->set("uViewProjection", viewProjection);
  mesh_->set("uLightViewProjection", lightViewProjection);
  mesh_->set("uAmbient", rgb(frame.ambientColor));
  mesh_->set("uLightOn", light ? 1 : 0);
  if (light) {
    mesh_->set("uLightDirection", glm::normalize(light->direction));
    mesh_->set("uLightColor", rgb(light->color) * light->intensity);
    mesh_->set("uShadowStrength", std::clamp(light->shadowStrength, 0.0f, 1.0f));
  }
  mesh_->set("uShadowMap", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_.texture() : 0);
  const ShadowFit& fit = shadowMap_.fit();
  mesh_->set("uShadowNormalOffset", shadows ? 1.5f * fit.texelWorld : 0.0f);
  // About half a texel's worth of depth, grown with the slope in the shader.
  mesh_->set("uShadowDepthBias", shadows ? 0.5f * fit.texelWorld * fit.depthPerUnit : 0.0f);
  mesh_->set("uCameraPosition", view.position);
  mesh_->set("uFogColor", rgb(frame.fog.color));
  mesh_->set("uFogDensity", std::max(frame.fog.density, 0.0f));
  mesh_->set("uCameraForward", forward);
  const RenderDepthOfField& dof = frame.depthOfField;
  mesh_->set("uFocus", std::max(dof.focusDistance, 0.01f));
  mesh_->set("uBlurScale", blurScale);
  mesh_->set("uTranslucent", 0);

  // Opaque front to back (cheap on a CPU rasteriser), then see-through back to front.
  auto translucent = [](const Visible& v) { return v.item->material && v.item->material->color.a < 0.999f; };
  // An alpha below 0.999 counts as see-through; an item with no material is opaque.
  auto split =
      std::stable_partition(visible_.begin(), visible_.end(), [&](const Visible& v) { return !translucent(v); });
  std::sort(visible_.begin(), split, [](const Visible& a, const Visible& b) { return a.distance < b.distance; });
  std::sort(split, visible_.end(), [](const Visible& a, const Visible& b) { return a.distance > b.distance; });
  int sent = 0;
  for (auto it = visible_.begin(); it != split; ++it) {
    mesh_->set("uShadowOn", shadows && it->item->receiveShadows ? 1 : 0);
    drawItem(*it->item, stats);
    // A software rasteriser starts on what it has been given only when it is flushed: handing
    // it the frame in portions lets its threads fill pixels while the rest is still sent.
    if (++sent % kDrawsPerFlush == 0) glFlush();
  }
  // See-through meshes write no depth, so a sky drawn after them would paint over them.
  if (view.clear == CameraClear::SkyGradient) {
    drawSky(frame, viewProjection, blurScale);
    mesh_->use();
    glEnable(GL_CULL_FACE);
  }
  if (split != visible_.end()) {
    mesh_->set("uTranslucent", 1);
    glEnable(GL_BLEND);
    // The blur amount in alpha stays that of what lies behind.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    for (auto it = split; it != visible_.end(); ++it) {
      mesh_->set("uShadowOn", shadows && it->item->receiveShadows ? 1 : 0);
      drawItem(*it->item, stats);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);

  particles_.draw(particles, view, viewProjection, stats);
  meshes_.collect();
  clock.mark(RenderPass::Lit);
}

}  // namespace hp::platform
