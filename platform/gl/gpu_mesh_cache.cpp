/*
 * Copies a mesh into one interleaved vertex buffer and one 32-bit index buffer behind a vertex
 * array, in an entry keyed by the mesh's address. get() uploads when the entry has no vertex array
 * or its revision differs from the mesh's, and sets the idle count to 0; collect() raises that
 * count and frees entries left idle too long. The destructor deletes GL objects too, so the
 * context must still be current then.
 */
#include "platform/gl/gpu_mesh_cache.h"

#include <epoxy/gl.h>

#include <vector>

namespace hp::platform {

namespace {
struct Vertex {
  float position[3];
  float normal[3];
  float color[4];
};
}  // namespace

GpuMeshCache::~GpuMeshCache() {
  for (auto& [key, gpu] : meshes_) release(gpu);
}

const GpuMesh& GpuMeshCache::get(const std::shared_ptr<const Mesh>& mesh) {
  // A new address gets an empty entry here. Its source counts as expired, so it passes through the
  // branch below, where release() finds only zero names and deletes nothing.
  GpuMesh& gpu = meshes_[mesh.get()];
  // The same address may now belong to a new mesh: compare the owner too.
  if (gpu.source.expired() || gpu.source.lock() != mesh) {
    release(gpu);
    gpu.source = mesh;
    gpu.revision = 0;
  }
  if (gpu.vao == 0 || gpu.revision != mesh->revision()) upload(gpu, *mesh);
  gpu.unusedFrames = 0;
  return gpu;
}

void GpuMeshCache::collect() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // With one call a frame, an entry goes on the 301st call in a row without a get() in between.
    if (it->second.source.expired() || ++it->second.unusedFrames > 300) {
      release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void GpuMeshCache::upload(GpuMesh& gpu, const Mesh& mesh) {
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  const auto& p = mesh.positions();
  const auto& n = mesh.normals();
  const auto& c = mesh.colors();
  // Positions set the vertex count. Missing normals are filled with straight up and missing
  // colours with white, so shorter arrays are never read past their end.
  std::vector<Vertex> vertices(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec3 normal = i < n.size() ? n[i] : Vec3(0, 1, 0);
    const Color color = i < c.size() ? c[i] : Color::white();
    vertices[i] = {{p[i].x, p[i].y, p[i].z}, {normal.x, normal.y, normal.z}, {color.r, color.g, color.b, color.a}};
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it must be made while the array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices().size() * sizeof(std::uint32_t)),
               mesh.indices().data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  gpu.indexCount = int(mesh.indices().size());
  gpu.revision = mesh.revision();
}

void GpuMeshCache::release(GpuMesh& gpu) {
  if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
  if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
  if (gpu.ibo) glDeleteBuffers(1, &gpu.ibo);
  gpu.vao = gpu.vbo = gpu.ibo = 0;
}

}  // namespace hp::platform
