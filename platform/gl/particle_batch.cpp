/*
 * Expands each particle into two triangles on the CPU, refills one vertex buffer with them and
 * draws them all at once. The constructor records the vertex layout once, and draw() relies on it
 * for every refill. draw() changes blending, depth writes and culling; it puts the first two back
 * to blending off and depth writes on, and returns with culling off.
 */
#include "platform/gl/particle_batch.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/gl/scene_shaders.h"

namespace hp::platform {

namespace {
struct ParticleVertex {
  float center[3];
  float corner[2];
  float color[4];
  float size;
};
}  // namespace

ParticleBatch::ParticleBatch() : program_("particles", shaders::kParticleVertex, shaders::kParticleFragment) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // Each attribute pointer below captures the buffer bound at that moment. draw() refills this
  // same buffer object, so the layout stays valid even when the size changes.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = GLsizei(sizeof(ParticleVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, center)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, corner)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, size)));
  glBindVertexArray(0);
}

ParticleBatch::~ParticleBatch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

// The particles come by value because the sort reorders them; the caller's own list keeps its
// order.
void ParticleBatch::draw(std::vector<ParticleBillboard> particles, const RenderView& view, const Mat4& viewProjection,
                         DrawStats& stats) {
  if (particles.empty() || !program_.valid()) return;
  const Vec3 forward = view.rotation * axes::forward;
  // Blending depends on order, so the farthest come first. Depth is measured along the view
  // direction, not as straight distance: a particle 10 ahead and 10 to the side counts as 10, not
  // 14.1.
  std::sort(particles.begin(), particles.end(), [&](const ParticleBillboard& a, const ParticleBillboard& b) {
    return glm::dot(a.position - view.position, forward) > glm::dot(b.position - view.position, forward);
  });
  static constexpr float corners[6][2] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
  std::vector<ParticleVertex> vertices;
  vertices.reserve(particles.size() * 6);
  for (const ParticleBillboard& p : particles) {
    for (const auto& c : corners) {
      vertices.push_back({{p.position.x, p.position.y, p.position.z},
                          {c[0], c[1]},
                          {p.color.r, p.color.g, p.color.b, p.color.a},
                          p.size});
    }
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(ParticleVertex)), vertices.data(), GL_STREAM_DRAW);
  program_.use();
  program_.set("uViewProjection", viewProjection);
  program_.set("uCameraRight", view.rotation * axes::right);
  program_.set("uCameraUp", view.rotation * axes::up);
  glEnable(GL_BLEND);
  // Colour blends by source alpha, but the target's alpha is kept (0 × source + 1 × target), since
  // the post pass reads the scene's blur amount from it.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  // Without depth writes, overlapping particles do not cut holes in each other. Writes must come
  // back on afterwards, as the mask also governs depth clears.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  stats.triangles += particles.size() * 2;
  ++stats.drawCalls;
}

}  // namespace hp::platform
