/*
 * Keeps the directional light's depth map current at low cost by splitting casters into still and
 * moving. cache_ holds the still ones alone; working_ is that picture with the moving ones drawn
 * on top. An update redraws cache_ only if a still caster or the fit changed, copies it back over
 * the patches in touched_ that moving casters covered last time, or over everything after a
 * redraw, then draws the moving ones and notes their new patches. An update that returns false
 * changes neither texture.
 */
#include "platform/gl/shadow_map.h"

#include <epoxy/gl.h>

namespace hp::platform {

namespace {
// More patches than this are restored as one rectangle around them all.
constexpr std::size_t kMaxPatches = 8;
}  // namespace

// The names stay 0 until an update first allocates, hence the checks. Deleting needs the OpenGL
// context still current.
ShadowMap::~ShadowMap() {
  for (Target* t : {&cache_, &working_}) {
    if (t->fbo) glDeleteFramebuffers(1, &t->fbo);
    if (t->texture) glDeleteTextures(1, &t->texture);
  }
}

void ShadowMap::allocate(Target& t) {
  glGenTextures(1, &t.texture);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  // 16 bits hold the light's depth range finely enough for the bias used, at half the memory
  // and copying of 24.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  // With comparison switched on below, linear filtering blends the results of depth tests rather
  // than depths, which softens shadow edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Off the map nothing is in shadow: the border holds the farthest depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float far[4] = {1, 1, 1, 1};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.texture, 0);
  // There is no colour attachment; with a draw or read buffer selected the framebuffer would count
  // as incomplete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
}

void ShadowMap::allocate() {
  if (cache_.fbo) return;
  allocate(cache_);
  allocate(working_);
}

// Walks the still casters in item order, comparing each with the entry at the same place in still_
// and overwriting those that differ, so the call also updates the record. A caster that drops out
// shifts those behind it, and they can count as changed too.
bool ShadowMap::stillCastersChanged(const std::vector<RenderItem>& items) {
  bool changed = false;
  std::size_t n = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const RenderItem& item = items[i];
    if (!item.castShadows || !isStill_[i]) continue;
    if (n == still_.size()) {
      still_.push_back({});
      changed = true;
    }
    StillCaster& known = still_[n++];
    // A mesh that died may leave its address to a new one: compare owners, not addresses.
    if (known.mesh.owner_before(item.mesh) || item.mesh.owner_before(known.mesh) || known.mesh.expired() ||
        known.revision != item.mesh->revision() || known.placement != item.localToWorld) {
      known = {item.mesh, item.mesh->revision(), item.localToWorld};
      changed = true;
    }
  }
  if (n != still_.size()) {
    still_.resize(n);
    changed = true;
  }
  return changed;
}

// A moving caster's patch is recorded before it is drawn, because the next update must erase that
// area; one whose patch is empty is skipped.
void ShadowMap::drawCasters(const std::vector<RenderItem>& items, bool still, GpuMeshCache& meshes, GlProgram& depth,
                            DrawStats& stats) {
  const Frustum lightFrustum(fit_.castersViewProjection);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const RenderItem& item = items[i];
    if (!item.castShadows || isStill_[i] != still) continue;
    const Bounds world = item.mesh->bounds().transformed(item.localToWorld);
    if (!lightFrustum.intersects(world)) continue;
    if (!still) {
      const TexelRect patch = shadowTexelRect(fit_.viewProjection, world, kSize);
      if (patch.empty()) continue;
      touched_.push_back(patch);
    }
    const GpuMesh& gpu = meshes.get(item.mesh);
    depth.set("uModel", item.localToWorld);
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    stats.triangles += std::size_t(gpu.indexCount / 3);
    ++stats.drawCalls;
  }
}

// Expects cache_ bound for reading and working_ for drawing. Depth can only be blitted with
// GL_NEAREST.
void ShadowMap::restore(const TexelRect& r) {
  glBlitFramebuffer(r.x, r.y, r.x + r.width, r.y + r.height, r.x, r.y, r.x + r.width, r.y + r.height,
                    GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

bool ShadowMap::update(const Vec3& lightDirection, const Bounds& region, const std::vector<RenderItem>& items,
                       const std::vector<StaticBatcher::Motion>& motion, GpuMeshCache& meshes, GlProgram& depth,
                       DrawStats& stats) {
  if (region.empty()) return false;
  isStill_.assign(items.size(), false);
  // motion runs parallel to items; an item without an entry stays marked as moving.
  for (std::size_t i = 0; i < items.size() && i < motion.size(); ++i) {
    isStill_[i] = !motion[i].hasMoved && motion[i].stillFrames >= kStillFrames;
  }
  Bounds casters;
  for (const RenderItem& item : items) {
    if (item.castShadows) casters.encapsulate(item.mesh->bounds().transformed(item.localToWorld));
  }
  if (casters.empty()) return false;
  allocate();

  // The old region is offered for reuse only while the light direction is unchanged. As long as
  // the result stays the same, fit_ is kept, so the cached depths still line up with it.
  const Bounds covered = coverShadowRegion(lightDirection_ == lightDirection ? covered_ : Bounds{}, region);
  const bool moved = lightDirection != lightDirection_ || covered.min != covered_.min || covered.max != covered_.max;
  if (moved) {
    covered_ = covered;
    lightDirection_ = lightDirection;
    fit_ = fitDirectionalShadow(lightDirection, covered_, casters, kSize);
  }
  // stillCastersChanged goes first so that || cannot skip it; otherwise still_ would fall behind
  // what cache_ holds on frames where the fit moved.
  const bool redraw = stillCastersChanged(items) || moved;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glFrontFace(kFrontFaceClockwise ? GL_CW : GL_CCW);
  // Only the faces turned away from the light go into the map: closed meshes cast the same
  // shadow, half the triangles fill it, and lit faces are no longer compared with themselves.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  // Casters nearer the light than the map's range are flattened onto its near edge instead of
  // being clipped away, so they still cast.
  glEnable(GL_DEPTH_CLAMP);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  glViewport(0, 0, kSize, kSize);
  depth.use();
  depth.set("uLightViewProjection", fit_.viewProjection);

  if (redraw) {
    ++staticRedraws_;
    glBindFramebuffer(GL_FRAMEBUFFER, cache_.fbo);
    glClear(GL_DEPTH_BUFFER_BIT);
    drawCasters(items, true, meshes, depth, stats);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, cache_.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, working_.fbo);
  if (redraw) {
    restore({0, 0, kSize, kSize});
  } else if (touched_.size() > kMaxPatches) {
    TexelRect all = touched_.front();
    for (const TexelRect& r : touched_) {
      // Both far edges are taken before x and y move. Joining x 10, width 5 with x 4, width 3
      // gives right 15, x 4, width 11.
      const int right = std::max(all.x + all.width, r.x + r.width), top = std::max(all.y + all.height, r.y + r.height);
      all.x = std::min(all.x, r.x);
      all.y = std::min(all.y, r.y);
      all.width = right - all.x;
      all.height = top - all.y;
    }
    restore(all);
  } else {
    for (const TexelRect& r : touched_) restore(r);
  }
  // The last update's patches are restored by now; drawCasters refills the list for the next one.
  touched_.clear();
  glBindFramebuffer(GL_FRAMEBUFFER, working_.fbo);
  drawCasters(items, false, meshes, depth, stats);

  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_DEPTH_CLAMP);
  glCullFace(GL_BACK);
  return true;
}

}  // namespace hp::platform
