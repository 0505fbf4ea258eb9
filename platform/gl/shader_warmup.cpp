/*
 * Builds a fixed list of tiny scenes that take the drawing code through its shader variants. Each
 * step sets its own mix of shadows, fog, depth of field, scale and glyph smoothing, while the mesh
 * and the two materials are shared by all.
 */
#include "platform/gl/shader_warmup.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builders.h"

namespace hp::platform {

namespace {

// The same box goes in twice, once opaque and once with alpha 0.5, which is under the scene
// renderer's 0.999 limit, so both the plain and the blended path run. Post-processing is on only
// together with depth of field.
RenderFrame standIn(bool shadows, bool fog, bool depthOfField, bool fxaa) {
  static const auto box = meshes::box(Vec3(1));
  static const auto opaque = std::make_shared<Material>("Warmup", Color::fromRgb(0x808080));
  static const auto glass = std::make_shared<Material>("WarmupGlass", Color(0.5f, 0.5f, 0.5f, 0.5f));
  RenderFrame f;
  f.view.valid = true;
  f.view.position = {0, 1, -5};
  f.view.view = glm::inverse(glm::translate(Mat4(1.0f), f.view.position));
  f.view.settings.shadows = shadows;
  f.view.settings.postProcessing = depthOfField;
  f.view.settings.antiAliasing = fxaa ? AntiAliasing::FXAA : AntiAliasing::None;
  RenderItem item;
  item.mesh = box;
  item.material = opaque;
  f.items.push_back(item);
  item.material = glass;
  item.localToWorld = glm::translate(Mat4(1.0f), Vec3(1, 0, 0));
  f.items.push_back(item);
  f.lights.push_back(RenderLight{});
  f.fog.enabled = fog;
  f.fog.density = 0.02f;
  f.depthOfField.enabled = depthOfField;
  return f;
}

// FXAA is on in every step, and one particle is added so that the particle shader is drawn as
// well.
WarmupStep step(bool shadows, bool fog, bool depthOfField, float scale = 1, bool smoothGlyphs = false) {
  WarmupStep s;
  s.frame = standIn(shadows, fog, depthOfField, true);
  s.particles.push_back({Vec3(0, 1, 0), 0.2f, Color::white()});
  s.scale = scale;
  s.smoothGlyphs = smoothGlyphs;
  return s;
}

}  // namespace

// Only the first step asks for smooth glyphs; the two at 0.5 repeat the first two feature mixes at
// half scale.
std::vector<WarmupStep> warmupSteps() {
  return {
      step(true, true, false, 1, true),                            // a ride, and text growing or shrinking
      step(true, true, true),                                      // the game-over blur
      step(true, true, false, 0.5f),                               // a lowered resolution
      step(true, true, true, 0.5f),     step(false, true, false),  // quality off
      step(false, false, false),        step(true, false, false),
  };
}

}  // namespace hp::platform
