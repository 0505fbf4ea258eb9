/*
 * Stores and finds shared materials by name in the current world's resources, warning about null
 * or missing ones.
 */
#include "engine/render/material.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp::Materials {

void add(std::shared_ptr<Material> material) {
  if (!material) {
    Debug::warning("Materials::add was given no material; nothing registered");
    return;
  }
  // Copied first, because the call below moves the pointer and its arguments have no fixed
  // evaluation order.
  const std::string name = material->name;
  World::current().resources().add<Material>(name, std::move(material));
}

std::shared_ptr<Material> load(const std::string& name) {
  auto found = World::current().resources().load<Material>(name);
  if (!found) Debug::warning("Material \"" + name + "\" not found in resources");
  return found;
}

}  // namespace hp::Materials
