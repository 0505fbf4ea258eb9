#include "content/riders/scooter_model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_animation.h"

namespace hp::content {

namespace {

using meshes::MeshPart;

constexpr float kWheelRadius = 0.075f;
constexpr float kColumnZ = 0.36f;
constexpr float kBarTop = 1.08f;

Mat4 at(const Vec3& position) { return glm::translate(Mat4(1.0f), position); }
/// A wheel's cylinder turned so its axle runs along X.
Mat4 axleAt(const Vec3& position) { return glm::rotate(at(position), glm::radians(90.0f), Vec3(0, 0, 1)); }

std::shared_ptr<Material> material(const std::string& name, unsigned rgb, float smoothness) {
  auto m = std::make_shared<Material>(name, Color::fromRgb(rgb));
  m->smoothness = smoothness;
  return m;
}

std::shared_ptr<Material> wheelMaterial() {
  static const auto m = material("ScooterWheel", 0x23252b, 0.3f);
  return m;
}

std::shared_ptr<Material> loadOr(const std::string& name, unsigned fallback) {
  if (World* world = World::currentOrNull()) {
    if (auto found = world->resources().load<Material>(name)) return found;
  }
  return material(name, fallback, 0.4f);
}

std::shared_ptr<Mesh> wheel() {
  auto hub = meshes::merge({MeshPart{meshes::cylinder(kWheelRadius, 0.05f, 12), axleAt(Vec3(0)), Color::white()},
                            MeshPart{meshes::cylinder(0.03f, 0.056f, 8), axleAt(Vec3(0)), Color::fromRgb(0xd8d8d8)}});
  return hub;
}

}  // namespace

void registerScooterMaterials(World& world) {
  world.resources().add<Material>(kScooterName, material(kScooterName, 0x18b6c8, 0.35f));
  world.resources().add<Material>(std::string(kScooterName) + "_bar",
                                  material(std::string(kScooterName) + "_bar", 0x3b4049, 0.8f));
}

ScooterParts buildScooter(Scene& scene, Transform& parent, const std::string& name) {
  ScooterParts parts;
  GameObject& root = scene.createObject(name, &parent);
  parts.root = &root;

  // The deck turns about the steering column, so its object sits on the column's axis.
  GameObject& deck = scene.createObject("Deck", &root.transform());
  deck.transform().setLocalPosition({0, 0, kColumnZ});
  parts.deck = &deck;
  GameObject& board = scene.createObject("DeckBoard", &deck.transform());
  auto boardMesh = meshes::merge({
      MeshPart{meshes::box({0.15f, 0.035f, 0.66f}), at({0, kDeckTop - 0.0175f, -0.4f}), Color::white()},
      MeshPart{meshes::box({0.13f, 0.006f, 0.56f}), at({0, kDeckTop + 0.002f, -0.42f}), Color::fromRgb(0x2a2a2e)},
      MeshPart{meshes::box({0.06f, 0.05f, 0.12f}), at({0, kDeckTop - 0.03f, -0.02f}), Color::white()},
      MeshPart{meshes::box({0.11f, 0.025f, 0.16f}), at({0, 2 * kWheelRadius + 0.012f, -0.74f}), Color::white()},
  });
  parts.deckBoard = &board.addComponent<MeshRenderer>(boardMesh, loadOr(name, 0x18b6c8));
  GameObject& rear = scene.createObject("RearWheel", &deck.transform());
  rear.transform().setLocalPosition({0, kWheelRadius, -0.74f});
  rear.addComponent<MeshRenderer>(wheel(), wheelMaterial());
  parts.tailWhip = &deck.addComponent<TweenAnimation>();
  parts.tailWhip->kind = TweenAnimationKind::Rotate;
  parts.tailWhip->relative = true;
  parts.tailWhip->endValue = {0, 360, 0};
  parts.tailWhip->autoPlay = false;

  GameObject& bar = scene.createObject("Bar", &root.transform());
  bar.transform().setLocalPosition({0, 0, kColumnZ});
  parts.bar = &bar;
  GameObject& frame = scene.createObject("BarFrame", &bar.transform());
  const float column = kBarTop - kWheelRadius;
  auto frameMesh = meshes::merge({
      MeshPart{meshes::cylinder(0.024f, column, 10), at({0, kWheelRadius + column / 2, 0}), Color::white()},
      MeshPart{meshes::cylinder(0.02f, 0.52f, 10), glm::rotate(at({0, kBarTop, 0}), glm::radians(90.0f), Vec3(0, 0, 1)),
               Color::white()},
      MeshPart{meshes::box({0.05f, 0.12f, 0.03f}), at({0, kWheelRadius + 0.05f, 0.0f}), Color::white()},
  });
  parts.barFrame = &frame.addComponent<MeshRenderer>(frameMesh, loadOr(name + "_bar", 0x3b4049));
  GameObject& grips = scene.createObject("Grips", &bar.transform());
  auto gripMesh = meshes::merge({
      MeshPart{meshes::cylinder(0.028f, 0.12f, 8),
               glm::rotate(at({-0.21f, kBarTop, 0}), glm::radians(90.0f), Vec3(0, 0, 1)), Color::white()},
      MeshPart{meshes::cylinder(0.028f, 0.12f, 8),
               glm::rotate(at({0.21f, kBarTop, 0}), glm::radians(90.0f), Vec3(0, 0, 1)), Color::white()},
  });
  grips.addComponent<MeshRenderer>(gripMesh, wheelMaterial());
  GameObject& front = scene.createObject("FrontWheel", &bar.transform());
  front.transform().setLocalPosition({0, kWheelRadius, 0.02f});
  front.addComponent<MeshRenderer>(wheel(), wheelMaterial());
  parts.barSpin = &bar.addComponent<TweenAnimation>();
  parts.barSpin->kind = TweenAnimationKind::Rotate;
  parts.barSpin->relative = true;
  parts.barSpin->endValue = {0, 360, 0};
  parts.barSpin->duration = 0.5f;
  parts.barSpin->autoPlay = false;
  return parts;
}

}  // namespace hp::content
