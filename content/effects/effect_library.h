#pragma once
// The game's effects: one pool per effect name below the effect registry, each making particle
// effects that look like their name (dust for a landing, flames, a ring of light, sparkles,
// explosions, a shower of points).
#include <string>
#include <vector>

#include "engine/core/template.h"

namespace hp {
class GameObject;
class Scene;
class Transform;
}  // namespace hp

namespace hp::content {

/// Every effect name the game plays.
const std::vector<std::string>& effectNames();

/// The template of one effect; an empty template for a name the library does not know.
Template effectTemplate(const std::string& name);

/// "Effects": the registry with one pool child per effect name. `camera` places the effects
/// shown in front of it.
GameObject& buildEffectsRegistry(Scene& scene, Transform* camera, int instancesPerPool = 4);

}  // namespace hp::content
