/*
 * Builds a scooter from simple shapes sized by a look, as a root with two sibling groups, the deck
 * with the rear wheel and the bar with the front wheel. Both groups have their origin on the
 * steering column, so turning either about its own y axis gives a tail whip or a bar spin without
 * moving the other. Materials are found by the look's name, so they should be registered before a
 * scooter is built; otherwise it gets plain ones of its own.
 */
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

// Distance of the steering column ahead of the scooter's root. Deck and bar must both use it, or
// they would turn about different axes.
constexpr float kColumnZ = 0.36f;

// glm::rotate multiplies on the right, so a rotation added to this matrix turns the part about its
// own centre first and the move comes after.
Mat4 at(const Vec3& position) { return glm::translate(Mat4(1.0f), position); }
/// A wheel's cylinder turned so its axle runs along X.
Mat4 axleAt(const Vec3& position) { return glm::rotate(at(position), glm::radians(90.0f), Vec3(0, 0, 1)); }

std::shared_ptr<Material> material(const std::string& name, unsigned rgb, float smoothness) {
  auto m = std::make_shared<Material>(name, Color::fromRgb(rgb));
  m->smoothness = smoothness;
  return m;
}

// One instance serves the wheels and grips of every scooter, so changing it changes them all.
std::shared_ptr<Material> wheelMaterial() {
  static const auto m = material("ScooterWheel", 0x23252b, 0.3f);
  return m;
}

// Without a current world, or when the name is not registered, each call makes a new material that
// is not stored anywhere.
std::shared_ptr<Material> loadOr(const std::string& name, unsigned fallback) {
  if (World* world = World::currentOrNull()) {
    if (auto found = world->resources().load<Material>(name)) return found;
  }
  return material(name, fallback, 0.4f);
}

std::shared_ptr<Mesh> wheel(float radius) {
  // The hub is 6 mm wider than the tyre, so it stands out 3 mm on each side instead of sharing a
  // face with it.
  auto hub =
      meshes::merge({MeshPart{meshes::cylinder(radius, 0.05f, 12), axleAt(Vec3(0)), Color::white()},
                     MeshPart{meshes::cylinder(radius * 0.4f, 0.056f, 8), axleAt(Vec3(0)), Color::fromRgb(0xd8d8d8)}});
  return hub;
}

std::shared_ptr<Material> colored(const std::string& name, const Color& color, float smoothness) {
  auto m = std::make_shared<Material>(name, color);
  m->smoothness = smoothness;
  return m;
}

std::vector<ScooterLook> buildLooks() {
  // The first entry sets only name and colours and keeps the struct's default sizes. It is also
  // the fallback for unknown names, so its place matters.
  std::vector<ScooterLook> looks(3);
  looks[0].name = kScooterName;
  looks[0].deck = Color::fromRgb(0x18b6c8);
  looks[0].bar = Color::fromRgb(0x3b4049);
  // A long deck on big wheels with a low bar: steady, quicker to flip.
  looks[1].name = "Cyclone";
  looks[1].deck = Color::fromRgb(0xe4572e);
  looks[1].bar = Color::fromRgb(0xe9ecef);
  looks[1].stripe = Color::fromRgb(0xffc83d);
  looks[1].deckLength = 0.74f;
  looks[1].wheelRadius = 0.088f;
  looks[1].barHeight = 1.0f;
  looks[1].agility = 500;
  looks[1].speed = 450;
  // A short deck on small wheels with a tall bar: the quickest of all.
  looks[2].name = "Tornado";
  looks[2].deck = Color::fromRgb(0x2b2d42);
  looks[2].bar = Color::fromRgb(0xf2b705);
  looks[2].stripe = Color::fromRgb(0xef233c);
  looks[2].deckLength = 0.6f;
  looks[2].wheelRadius = 0.068f;
  looks[2].barHeight = 1.14f;
  looks[2].agility = 600;
  looks[2].speed = 550;
  return looks;
}

}  // namespace

const std::vector<ScooterLook>& scooterLooks() {
  static const std::vector<ScooterLook> looks = buildLooks();
  return looks;
}

// Matches the exact name. The reference points into the static list, so it stays valid after the
// call.
const ScooterLook& scooterLook(const std::string& name) {
  for (const ScooterLook& look : scooterLooks()) {
    if (look.name == name) return look;
  }
  return scooterLooks().front();
}

void registerScooterMaterials(World& world) {
  for (const ScooterLook& look : scooterLooks()) {
    // The deck is stored under the look's name and the bar under that name plus "_bar", the same
    // keys buildScooter loads by.
    world.resources().add<Material>(look.name, colored(look.name, look.deck, 0.35f));
    world.resources().add<Material>(look.name + "_bar", colored(look.name + "_bar", look.bar, 0.8f));
  }
}

ScooterParts buildScooter(Scene& scene, Transform& parent, const std::string& name) {
  // An unknown name gets the first look's shape and materials, as those are looked up by the
  // look's own name; only the root is renamed afterwards.
  ScooterParts parts = buildScooter(scene, parent, scooterLook(name));
  // A name outside the roster still names the root, as callers matching models by name expect.
  parts.root->setName(name);
  return parts;
}

ScooterParts buildScooter(Scene& scene, Transform& parent, const ScooterLook& look) {
  const std::string& name = look.name;
  const float wheelRadius = look.wheelRadius;
  const float barTop = look.barHeight;
  const float length = look.deckLength;
  // In the deck's space, 1 cm behind the board's back edge. With a length of 0.6 the edge is at
  // -0.67 and the wheel at -0.68, which is -0.32 from the root.
  const float rearZ = -0.08f - length;
  ScooterParts parts;
  GameObject& root = scene.createObject(name, &parent);
  parts.root = &root;

  // The deck turns about the steering column, so its object sits on the column's axis.
  GameObject& deck = scene.createObject("Deck", &root.transform());
  deck.transform().setLocalPosition({0, 0, kColumnZ});
  parts.deck = &deck;
  GameObject& board = scene.createObject("DeckBoard", &deck.transform());
  // The layers are stacked so that no top faces coincide: the board ends at kDeckTop, the dark
  // grip 5 mm above it and the stripe 7.5 mm above it. The last box rests on top of the rear
  // wheel, hence twice the radius. The stripe is 0.14 shorter than the deck, so a look's
  // deckLength must stay above that.
  auto boardMesh = meshes::merge({
      MeshPart{meshes::box({0.15f, 0.035f, length}), at({0, kDeckTop - 0.0175f, -0.07f - length / 2}), Color::white()},
      MeshPart{meshes::box({0.13f, 0.006f, length - 0.1f}), at({0, kDeckTop + 0.002f, -0.09f - length / 2}),
               Color::fromRgb(0x2a2a2e)},
      MeshPart{meshes::box({0.03f, 0.007f, length - 0.14f}), at({0, kDeckTop + 0.004f, -0.09f - length / 2}),
               look.stripe},
      MeshPart{meshes::box({0.06f, 0.05f, 0.12f}), at({0, kDeckTop - 0.03f, -0.02f}), Color::white()},
      MeshPart{meshes::box({0.11f, 0.025f, 0.16f}), at({0, 2 * wheelRadius + 0.012f, rearZ}), Color::white()},
  });
  parts.deckBoard = &board.addComponent<MeshRenderer>(boardMesh, loadOr(name, 0x18b6c8));
  GameObject& rear = scene.createObject("RearWheel", &deck.transform());
  rear.transform().setLocalPosition({0, wheelRadius, rearZ});
  rear.addComponent<MeshRenderer>(wheel(wheelRadius), wheelMaterial());
  // A full turn relative to the current rotation brings the deck back to where it began. It waits
  // to be started, and the rear wheel goes along as a child of the deck.
  parts.tailWhip = &deck.addComponent<TweenAnimation>();
  parts.tailWhip->kind = TweenAnimationKind::Rotate;
  parts.tailWhip->relative = true;
  parts.tailWhip->endValue = {0, 360, 0};
  parts.tailWhip->autoPlay = false;

  GameObject& bar = scene.createObject("Bar", &root.transform());
  bar.transform().setLocalPosition({0, 0, kColumnZ});
  parts.bar = &bar;
  GameObject& frame = scene.createObject("BarFrame", &bar.transform());
  // The column runs from the wheel's axle to the bar. For a bar height of 1.0 and a radius of
  // 0.088 it is 0.912 long and centred at 0.544.
  const float column = barTop - wheelRadius;
  auto frameMesh = meshes::merge({
      MeshPart{meshes::cylinder(0.024f, column, 10), at({0, wheelRadius + column / 2, 0}), Color::white()},
      MeshPart{meshes::cylinder(0.02f, 0.52f, 10), glm::rotate(at({0, barTop, 0}), glm::radians(90.0f), Vec3(0, 0, 1)),
               Color::white()},
      MeshPart{meshes::box({0.05f, 0.12f, 0.03f}), at({0, wheelRadius + 0.05f, 0.0f}), Color::white()},
  });
  parts.barFrame = &frame.addComponent<MeshRenderer>(frameMesh, loadOr(name + "_bar", 0x3b4049));
  GameObject& grips = scene.createObject("Grips", &bar.transform());
  // Each grip covers 0.15 to 0.27 from the middle, 1 cm past the crossbar's end at 0.26, and is
  // thicker than the bar so that it encloses it.
  auto gripMesh = meshes::merge({
      MeshPart{meshes::cylinder(0.028f, 0.12f, 8),
               glm::rotate(at({-0.21f, barTop, 0}), glm::radians(90.0f), Vec3(0, 0, 1)), Color::white()},
      MeshPart{meshes::cylinder(0.028f, 0.12f, 8),
               glm::rotate(at({0.21f, barTop, 0}), glm::radians(90.0f), Vec3(0, 0, 1)), Color::white()},
  });
  grips.addComponent<MeshRenderer>(gripMesh, wheelMaterial());
  GameObject& front = scene.createObject("FrontWheel", &bar.transform());
  // The axle is one radius up, so the tyre touches y = 0 whatever the wheel size.
  front.transform().setLocalPosition({0, wheelRadius, 0.02f});
  front.addComponent<MeshRenderer>(wheel(wheelRadius), wheelMaterial());
  parts.barSpin = &bar.addComponent<TweenAnimation>();
  parts.barSpin->kind = TweenAnimationKind::Rotate;
  parts.barSpin->relative = true;
  parts.barSpin->endValue = {0, 360, 0};
  parts.barSpin->duration = 0.5f;
  parts.barSpin->autoPlay = false;
  return parts;
}

}  // namespace hp::content
