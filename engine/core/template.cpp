/*
 * Runs a template's builder inside a construction scope, then attaches and places the tree it
 * returns.
 */
#include "engine/core/template.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp {

GameObject& instantiate(const Template& source, Transform* parent) {
  World& world = World::current();
  ConstructionScope scope(world);
  if (!source) {
    Debug::warning("instantiate: empty template '" + source.name() + "'");
    return GameObject::create(source.name().empty() ? "Empty" : source.name(), parent);
  }
  GameObject& built = source.builder_(parent);
  // Covers a builder that ignored its parent argument; false keeps the local placement it built.
  if (built.transform().parent() != parent) built.transform().setParent(parent, false);
  return built;
}

GameObject& instantiate(const Template& source, const Vec3& position, const Quat& rotation, Transform* parent) {
  World& world = World::current();
  // Outlasts the scope of the nested call, so awake and onEnable already see the final position
  // and rotation.
  ConstructionScope scope(world);
  GameObject& built = instantiate(source, parent);
  built.transform().setPosition(position);
  built.transform().setRotation(rotation);
  return built;
}

}  // namespace hp
