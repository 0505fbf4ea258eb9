#pragma once
// Draws a mesh with a material at its object's placement.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace hp {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat) : mesh(std::move(m)), material(std::move(mat)) {}

  std::shared_ptr<Mesh> mesh;
  /// Null draws with the renderer's default material.
  std::shared_ptr<Material> material;
  bool castShadows = true;
  bool receiveShadows = true;

  /// The mesh bounds in world space; empty without a mesh.
  Bounds worldBounds() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace hp
