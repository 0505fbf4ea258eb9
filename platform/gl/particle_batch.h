#pragma once
// Particles as camera-facing quads, alpha blended over the scene in one draw call.
#include <vector>

#include "engine/core/math.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_frame.h"
#include "platform/gl/draw_stats.h"
#include "platform/gl/gl_program.h"

namespace hp::platform {

class ParticleBatch {
 public:
  ParticleBatch();
  ~ParticleBatch();
  ParticleBatch(const ParticleBatch&) = delete;
  ParticleBatch& operator=(const ParticleBatch&) = delete;

  /// Draws the particles sorted far to near; depth is tested, not written.
  void draw(std::vector<ParticleBillboard> particles, const RenderView& view, const Mat4& viewProjection,
            DrawStats& stats);

 private:
  GlProgram program_;
  unsigned vao_ = 0, vbo_ = 0;
};

}  // namespace hp::platform
