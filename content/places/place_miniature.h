#pragma once
// A place as a small diorama for the menu: its ground, its half-pipe in its own colours and a
// few of the things it is known by (the city's towers, the beach's palms, the mountain's pines).
// Drawn only: no collider, no track, no atmosphere.
#include <string>

namespace hp {
class GameObject;
class Transform;
}  // namespace hp

namespace hp::content {

/// Built under `parent` at real size with its origin at the pipe's bottom centre; scale the
/// returned root to taste. An unknown name builds the city's.
GameObject& buildPlaceMiniature(Transform& parent, const std::string& levelName);

}  // namespace hp::content
