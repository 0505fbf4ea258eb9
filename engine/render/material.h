#pragma once
// Surface look of a mesh. Content registers materials by name in World::resources(); code
// loads them by name.
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace hp {

struct Material {
  std::string name;
  Color color = Color::white();
  /// Added light, independent of the scene lights.
  Color emissive = Color::black();
  /// Name of a texture resource, empty for a plain colour.
  std::string textureName;
  /// 0 matte .. 1 glossy.
  float smoothness = 0.2f;

  Material() = default;
  Material(std::string n, Color c, Color e = Color::black()) : name(std::move(n)), color(c), emissive(e) {}
};

namespace Materials {
/// Registers `material` in the current world under its name.
void add(std::shared_ptr<Material> material);
/// The current world's material of that name; a missing one is a warning line and null.
std::shared_ptr<Material> load(const std::string& name);
}  // namespace Materials

}  // namespace hp
