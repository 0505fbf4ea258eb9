#pragma once
// The directional light's shadow map, kept between frames. What has stopped moving (the place,
// parked props) is drawn into a cached map once, over a window that covers where the camera
// has been looking; each frame only the moving casters (the rider, the scooter, waving arms, a
// passing train) are drawn, into a working copy whose patches they touched last frame are first
// restored from the cache. The lit pass samples the working copy with one filtered lookup.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/render_frame.h"
#include "platform/gl/draw_stats.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/gl_space.h"
#include "platform/gl/gpu_mesh_cache.h"
#include "platform/gl/static_batcher.h"

namespace hp::platform {

class ShadowMap {
 public:
  /// Texels along each edge. The cached window is somewhat larger than what one frame sees
  /// (it covers the camera's swing), so this keeps the texel size of a 1024 map fitted anew to
  /// every frame.
  static constexpr int kSize = 1280;

  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Frames a caster must keep still before it is drawn into the cache. One that has moved
  /// since it appeared (a cheering spectator, a car that stops and goes) is drawn with the
  /// moving casters for good: entering and leaving the cache each time it paused would redraw
  /// the whole cache every few seconds.
  static constexpr int kStillFrames = 10;

  /// Brings the map up to date for a frame whose receivers lie in `region`; `motion[i]` is how
  /// `items[i]` has been moving. False when there is nothing to shadow.
  bool update(const Vec3& lightDirection, const Bounds& region, const std::vector<RenderItem>& items,
              const std::vector<StaticBatcher::Motion>& motion, GpuMeshCache& meshes, GlProgram& depth,
              DrawStats& stats);

  unsigned texture() const { return working_.texture; }
  const ShadowFit& fit() const { return fit_; }
  /// How often the cached part was drawn anew (a new window, or the still casters changed).
  std::size_t staticRedraws() const { return staticRedraws_; }

 private:
  struct Target {
    unsigned fbo = 0, texture = 0;
  };
  struct StillCaster {
    std::weak_ptr<const Mesh> mesh;
    std::uint64_t revision = 0;
    Mat4 placement{1.0f};
  };
  void allocate();
  static void allocate(Target& target);
  /// True when the settled casters differ from the ones the cache was drawn with (and records them).
  bool stillCastersChanged(const std::vector<RenderItem>& items);
  void drawCasters(const std::vector<RenderItem>& items, bool still, GpuMeshCache& meshes, GlProgram& depth,
                   DrawStats& stats);
  void restore(const TexelRect& rect);

  Bounds covered_;
  Vec3 lightDirection_{0};
  ShadowFit fit_;
  std::vector<StillCaster> still_;
  std::vector<bool> isStill_;       // of this frame's items: drawn into the cache
  std::vector<TexelRect> touched_;  // patches of the working copy the moving casters drew on
  Target cache_, working_;
  std::size_t staticRedraws_ = 0;
};

}  // namespace hp::platform
