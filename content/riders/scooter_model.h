#pragma once
// The scooters: a deck that can whip round its steering column, the bar with its column and
// front wheel, and the wheels. Each has its own build (deck length, wheel size, bar height) and
// two materials, resources named after the scooter ("Whirlwind", "Whirlwind_bar"), which the
// player manager puts on the deck and the bar.
#include <string>
#include <vector>

#include "engine/core/math.h"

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

/// One scooter of the roster: its name (the "Scooters" menu item), build, colours and the flip
/// and spin speeds it starts with.
struct ScooterLook {
  std::string name;
  Color deck;
  Color bar;
  float deckLength = 0.66f;
  float wheelRadius = 0.075f;
  float barHeight = 1.08f;
  /// A stripe along the deck's grip tape.
  Color stripe = Color::fromRgb(0x2a2a2e);
  float agility = 400;
  float speed = 400;
};

/// The scooters in menu order, "Whirlwind" first.
const std::vector<ScooterLook>& scooterLooks();
/// The scooter of that name; "Whirlwind" when none is called so.
const ScooterLook& scooterLook(const std::string& name);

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

/// Registers every scooter's materials in `world` (looked up by name when a rider is dressed).
void registerScooterMaterials(World& world);

/// Builds a scooter under `parent`, wheels touching the parent's y = 0, facing +Z; the root is
/// named after the scooter. The deck top is at kDeckTop whatever the build.
ScooterParts buildScooter(Scene& scene, Transform& parent, const ScooterLook& look);
ScooterParts buildScooter(Scene& scene, Transform& parent, const std::string& name = kScooterName);

inline constexpr float kDeckTop = 0.15f;

}  // namespace hp::content
