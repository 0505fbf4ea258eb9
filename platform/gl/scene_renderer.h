#pragma once
// Draws a RenderFrame: sky gradient (or solid clear), an optional shadow map from the
// directional light, the visible meshes lit by Lambert plus ambient with fog, then billboard
// particles. Only what the camera can see is drawn.
#include <memory>
#include <vector>

#include "engine/render/render_frame.h"
#include "platform/gl/draw_stats.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/gpu_mesh_cache.h"
#include "platform/gl/particle_batch.h"
#include "platform/gl/pass_clock.h"
#include "platform/gl/shadow_map.h"
#include "platform/gl/static_batcher.h"

namespace hp::platform {

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Draws into framebuffer `target` of width × height pixels. With a `blurScale` above 0 each
  /// opaque pixel's depth-of-field blur is written to alpha for the post pass.
  void render(const RenderFrame& frame, const std::vector<ParticleBillboard>& particles, int width, int height,
              unsigned target, float blurScale, PassClock& clock, DrawStats& stats);

 private:
  struct Visible {
    const RenderItem* item;
    float distance;
  };
  void drawSky(const RenderFrame& frame, const Mat4& viewProjection, float blurScale);
  void drawItem(const RenderItem& item, DrawStats& stats);

  /// The lit-mesh program with just the features this frame uses compiled in.
  GlProgram& meshProgram(bool shadows, bool fog, bool blur);

  static constexpr int kDrawsPerFlush = 8;

  GlProgram sky_, depth_;
  std::unique_ptr<GlProgram> meshVariants_[8];
  GlProgram* mesh_ = nullptr;
  EmptyVertexArray fullScreen_;
  GpuMeshCache meshes_;
  StaticBatcher batcher_;
  ParticleBatch particles_;
  ShadowMap shadowMap_;
  std::vector<RenderItem> drawList_;
  std::vector<Visible> visible_;
};

}  // namespace hp::platform
