#pragma once
// The scooter "Whirlwind": a deck that can whip round its steering column, the bar with its
// column and front wheel, and the wheels. Its two materials are resources named after the
// scooter ("Whirlwind", "Whirlwind_bar"), which the player manager puts on the deck and the bar.
#include <string>

namespace hp {
class GameObject;
class MeshRenderer;
class Scene;
class Transform;
class TweenAnimation;
class World;
}  // namespace hp

namespace hp::content {

inline constexpr const char* kScooterName = "Whirlwind";

struct ScooterParts {
  GameObject* root = nullptr;
  /// Spins for the tail whip (about its local up, the steering column).
  GameObject* deck = nullptr;
  GameObject* bar = nullptr;
  MeshRenderer* deckBoard = nullptr;
  MeshRenderer* barFrame = nullptr;
  TweenAnimation* tailWhip = nullptr;
  TweenAnimation* barSpin = nullptr;
};

/// Registers the scooter's materials in `world` (looked up by name when a rider is dressed).
void registerScooterMaterials(World& world);

/// Builds the scooter under `parent`, wheels touching the parent's y = 0, facing +Z; the root is
/// named after the scooter. The deck top is at kDeckTop.
ScooterParts buildScooter(Scene& scene, Transform& parent, const std::string& name = kScooterName);

inline constexpr float kDeckTop = 0.15f;

}  // namespace hp::content
