#pragma once
// Meshes on the GPU: uploaded on first draw and again whenever their revision changes; the
// buffers of meshes nobody holds any more are freed.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace hp::platform {

struct GpuMesh {
  unsigned vao = 0, vbo = 0, ibo = 0;
  int indexCount = 0;
  std::uint64_t revision = 0;
  std::weak_ptr<const Mesh> source;
  int unusedFrames = 0;
};

class GpuMeshCache {
 public:
  ~GpuMeshCache();
  /// The uploaded copy of `mesh`, current with its revision.
  const GpuMesh& get(const std::shared_ptr<const Mesh>& mesh);
  /// Frees what has gone unused for a while or whose mesh is gone.
  void collect();

 private:
  static void upload(GpuMesh& gpu, const Mesh& mesh);
  static void release(GpuMesh& gpu);
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace hp::platform
