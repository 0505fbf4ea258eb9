#pragma once
// The world's list of drawable things. Renderers, lights, cameras and volumes enrol while
// enabled on an active object; `gather` turns them into a RenderFrame.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/render/render_frame.h"

namespace hp {

class Camera;
class Light;
class MeshRenderer;
class PostProcessVolume;
class World;

class RenderRegistry : public System {
 public:
  explicit RenderRegistry(World& world) : world_(world) {}

  static RenderRegistry& current();

  /// Builds the frame seen by `camera` (null: Camera::main()). Renderers without a mesh or
  /// with an empty one are left out.
  RenderFrame gather(const Camera* camera = nullptr) const;
  /// As gather, reusing `out`'s storage.
  void gather(RenderFrame& out, const Camera* camera = nullptr) const;

  const std::vector<Ref<MeshRenderer>>& renderers() const { return renderers_; }
  const std::vector<Ref<Light>>& lights() const { return lights_; }
  const std::vector<Ref<Camera>>& cameras() const { return cameras_; }
  const std::vector<Ref<PostProcessVolume>>& volumes() const { return volumes_; }

  void add(MeshRenderer& r);
  void remove(MeshRenderer& r);
  void add(Light& l);
  void remove(Light& l);
  void add(Camera& c);
  void remove(Camera& c);
  void add(PostProcessVolume& v);
  void remove(PostProcessVolume& v);

 private:
  World& world_;
  std::vector<Ref<MeshRenderer>> renderers_;
  std::vector<Ref<Light>> lights_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<PostProcessVolume>> volumes_;
};

}  // namespace hp
