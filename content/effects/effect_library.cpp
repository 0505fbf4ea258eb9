/*
 * Builds particle effects in code and hands them out by name. Each recipe adds one or two one-shot
 * particle systems to a root object or its children, and a table maps effect names to recipes.
 * effectTemplate wraps a recipe so that a pool can make instances from it, and
 * buildEffectsRegistry sets up one such pool per name below a common parent. The list of names and
 * the table of recipes are kept separately, so a new effect needs an entry in both, spelled the
 * same.
 */
#include "content/effects/effect_library.h"

#include <functional>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "game/effects/xp_effects.h"
#include "game/effects/xp_object_pool.h"

namespace hp::content {

namespace {

Color rgb(unsigned value, float alpha = 1) { return Color::fromRgb(value, alpha); }

/// A one-shot system: one emission cycle of `duration` seconds, played by the pool's restart.
ParticleSystem& oneShot(GameObject& object, float duration) {
  auto& p = object.addComponent<ParticleSystem>();
  p.duration = duration;
  p.loop = false;
  p.playOnAwake = false;
  // No steady emission: particles come from the bursts a recipe sets, so a recipe without bursts
  // would show nothing.
  p.rateOverTime = 0;
  // In world space, particles already in the air stay where they are when the pooled object is
  // moved.
  p.simulationSpace = SimulationSpace::World;
  // The cap leaves room for the largest burst here, the 40 particles of buildingExplosion; a
  // recipe that emits more than 120 at once has to raise it.
  p.maxParticles = 120;
  return p;
}

// Gives a second particle system an object of its own, in the parent's scene; `at` is relative to
// the parent.
GameObject& child(GameObject& parent, const std::string& name, const Vec3& at = Vec3(0)) {
  GameObject& object = parent.scene().createObject(name, &parent.transform());
  object.transform().setLocalPosition(at);
  return object;
}

void landing(GameObject& root) {
  auto& dust = oneShot(root, 1.0f);
  dust.bursts = {ParticleBurst{0, 8, 1, 0.01f}};
  dust.startSpeed = RandomRange(1.2f, 3.0f);
  dust.startLifetime = RandomRange(0.35f, 0.7f);
  dust.startSize = RandomRange(0.2f, 0.42f);
  dust.startColor = rgb(0xffb45a, 0.9f);
  dust.gravityModifier = 0.35f;
  dust.shape.type = EmitterShapeType::Cone;
  dust.shape.angle = 70;
  dust.shape.radius = 0.15f;
  dust.colorOverLifetime = ColorGradient::fade(Color::white(), Color(1, 1, 1, 0));
  dust.sizeOverLifetime = FloatCurve::linear(0.6f, 1.4f);
  // The sparks need other speeds, gravity and blending than the dust, so they are a system of
  // their own on a child.
  auto& sparks = oneShot(child(root, "Sparks"), 1.0f);
  sparks.bursts = {ParticleBurst{0, 3, 1, 0.01f}};
  sparks.startSpeed = RandomRange(2.5f, 4.5f);
  sparks.startLifetime = RandomRange(0.2f, 0.4f);
  sparks.startSize = RandomRange(0.08f, 0.14f);
  sparks.startColor = rgb(0xffd46a);
  sparks.gravityModifier = 0.8f;
  sparks.shape.angle = 55;
  sparks.additive = true;
  sparks.colorOverLifetime = ColorGradient::fade(Color::white(), Color(1, 0.5f, 0.1f, 0));
}

// Unlike landing, the puffs are slower and shrink over their life, from full size to 0.4 of it,
// instead of spreading out.
void landingLower(GameObject& root) {
  auto& puff = oneShot(root, 1.0f);
  puff.bursts = {ParticleBurst{0, 5, 1, 0.01f}};
  puff.startSpeed = RandomRange(0.6f, 1.6f);
  puff.startLifetime = RandomRange(0.4f, 0.8f);
  puff.startSize = RandomRange(0.15f, 0.3f);
  puff.startColor = rgb(0x8a9bb0, 0.8f);
  puff.gravityModifier = 0.6f;
  puff.shape.type = EmitterShapeType::Cone;
  puff.shape.angle = 80;
  puff.shape.radius = 0.2f;
  puff.colorOverLifetime = ColorGradient::fade(Color::white(), Color(0.6f, 0.6f, 0.7f, 0));
  puff.sizeOverLifetime = FloatCurve::linear(1.0f, 0.4f);
}

// `height` scales only the speed, not the lifetime: 1.0 gives speeds of 1.5 to 3.0, and 1.4 gives
// 2.1 to 4.2, so the particles travel further in the same time. The system is returned so that a
// caller can still change it before it plays.
ParticleSystem& flame(GameObject& object, float height, float duration) {
  auto& f = oneShot(object, duration);
  f.bursts = {ParticleBurst{0, 5, 3, 0.08f}};
  f.startSpeed = RandomRange(1.5f * height, 3.0f * height);
  f.startLifetime = RandomRange(0.35f, 0.7f);
  f.startSize = RandomRange(0.25f, 0.45f);
  f.startColor = rgb(0xffc24a);
  // Negative gravity makes the flame rise faster as it burns.
  f.gravityModifier = -0.25f;
  f.shape.type = EmitterShapeType::Cone;
  f.shape.angle = 14;
  f.shape.radius = 0.18f;
  f.additive = true;
  f.colorOverLifetime = {{{0.0f, rgb(0xfff2b0)}, {0.4f, rgb(0xff8a1e)}, {1.0f, Color(0.7f, 0.1f, 0.05f, 0)}}};
  f.sizeOverLifetime = FloatCurve::linear(1.0f, 0.2f);
  return f;
}

void fire(GameObject& root) { flame(root, 1.0f, 1.0f); }

void doubleFlame(GameObject& root) {
  flame(child(root, "FlameLeft", {-0.45f, 0, 0}), 1.4f, 1.0f);
  // Overrides the start colour flame has just set, so the two flames differ slightly in tint.
  flame(child(root, "FlameRight", {0.45f, 0, 0}), 1.4f, 1.0f).startColor = rgb(0xff9a3a);
}

void circularLightWall(GameObject& root) {
  auto& ring = oneShot(root, 1.0f);
  ring.bursts = {ParticleBurst{0, 14, 1, 0.01f}};
  // The narrow ranges of speed and lifetime keep the particles together as a ring; a wider spread
  // would blur it into a disc. They travel between 4.0 * 0.45 = 1.8 and 4.4 * 0.55 = 2.42 units.
  ring.startSpeed = RandomRange(4.0f, 4.4f);
  ring.startLifetime = RandomRange(0.45f, 0.55f);
  ring.startSize = RandomRange(0.16f, 0.22f);
  ring.startColor = rgb(0x7ff3ff);
  ring.shape.type = EmitterShapeType::Cone;
  // Almost 90 degrees, so the cone is nearly flat and the particles fly outwards rather than up.
  ring.shape.angle = 89;
  ring.shape.radius = 0.05f;
  ring.additive = true;
  ring.colorOverLifetime = ColorGradient::fade(Color::white(), Color(0.3f, 0.5f, 1, 0));
  ring.sizeOverLifetime = FloatCurve::linear(0.6f, 1.2f);
  auto& glow = oneShot(child(root, "Glow"), 1.0f);
  glow.bursts = {ParticleBurst{0, 1, 1, 0.01f}};
  // A single particle that stays in the centre while the ring runs outwards.
  glow.startSpeed = 0.0f;
  glow.startLifetime = 0.3f;
  glow.startSize = 0.9f;
  glow.startColor = rgb(0xbff8ff, 0.7f);
  glow.additive = true;
  glow.colorOverLifetime = ColorGradient::fade(Color::white(), Color(1, 1, 1, 0));
}

void heightBump(GameObject& root) {
  auto& stars = oneShot(root, 1.0f);
  stars.bursts = {ParticleBurst{0, 9, 1, 0.01f}};
  stars.startSpeed = RandomRange(2.0f, 5.0f);
  stars.startLifetime = RandomRange(0.6f, 1.0f);
  stars.startSize = RandomRange(0.07f, 0.16f);
  stars.startColor = rgb(0xfff07a);
  stars.gravityModifier = 0.5f;
  stars.shape.type = EmitterShapeType::Cone;
  // A narrow cone keeps the stars in a fountain, which gravity then bends back down.
  stars.shape.angle = 28;
  stars.additive = true;
  stars.colorOverLifetime = {{{0.0f, Color::white()}, {0.5f, rgb(0xffe14a)}, {1.0f, Color(1, 0.4f, 0.9f, 0)}}};
}

void buildingExplosion(GameObject& root) {
  auto& ball = oneShot(root, 2.0f);
  ball.bursts = {ParticleBurst{0, 40, 1, 0.01f}};
  ball.startSpeed = RandomRange(2.0f, 6.0f);
  ball.startLifetime = RandomRange(0.5f, 1.1f);
  ball.startSize = RandomRange(0.5f, 1.0f);
  ball.startColor = rgb(0xffa030);
  ball.shape.type = EmitterShapeType::Sphere;
  ball.shape.radius = 0.6f;
  ball.additive = true;
  ball.colorOverLifetime = {{{0.0f, rgb(0xfff0b0)}, {0.5f, rgb(0xff6a1a)}, {1.0f, Color(0.4f, 0.1f, 0.05f, 0)}}};
  auto& smoke = oneShot(child(root, "Smoke"), 2.0f);
  // The smoke starts 0.15 s after the fireball. Its longest particles end at about 0.15 + 1.8 =
  // 1.95 s, just inside the 2 s cycle, so a later start or a longer life needs a longer duration
  // too.
  smoke.bursts = {ParticleBurst{0.15f, 24, 1, 0.01f}};
  smoke.startSpeed = RandomRange(1.0f, 2.5f);
  smoke.startLifetime = RandomRange(1.2f, 1.8f);
  smoke.startSize = RandomRange(0.8f, 1.5f);
  smoke.startColor = rgb(0x3a3a40, 0.8f);
  smoke.gravityModifier = -0.15f;
  smoke.shape.type = EmitterShapeType::Sphere;
  smoke.shape.radius = 0.8f;
  smoke.colorOverLifetime = ColorGradient::fade(Color::white(), Color(0.6f, 0.6f, 0.6f, 0));
  smoke.sizeOverLifetime = FloatCurve::linear(0.6f, 1.6f);
}

void explode(GameObject& root) {
  auto& burst = oneShot(root, 1.0f);
  burst.bursts = {ParticleBurst{0, 26, 1, 0.01f}};
  burst.startSpeed = RandomRange(3.0f, 7.0f);
  burst.startLifetime = RandomRange(0.3f, 0.7f);
  burst.startSize = RandomRange(0.12f, 0.3f);
  burst.startColor = rgb(0xff7a2a);
  // Strong gravity pulls the fragments down, where the fireball of buildingExplosion has none set.
  burst.gravityModifier = 0.9f;
  burst.shape.type = EmitterShapeType::Sphere;
  burst.shape.radius = 0.2f;
  burst.additive = true;
  burst.colorOverLifetime = ColorGradient::fade(rgb(0xffe08a), Color(0.5f, 0.1f, 0, 0));
}

void hundredPoints(GameObject& root) {
  auto& coins = oneShot(root, 1.0f);
  coins.bursts = {ParticleBurst{0, 30, 1, 0.01f}};
  coins.startSpeed = RandomRange(1.5f, 3.5f);
  coins.startLifetime = RandomRange(0.6f, 1.0f);
  coins.startSize = RandomRange(0.1f, 0.2f);
  coins.startColor = rgb(0xffd23c);
  coins.gravityModifier = 0.6f;
  coins.shape.type = EmitterShapeType::Sphere;
  coins.shape.radius = 0.3f;
  // Starts the coins on the surface of the sphere instead of throughout its volume, so they open
  // as a shell.
  coins.shape.fromShell = true;
  coins.additive = true;
  coins.colorOverLifetime = {{{0.0f, Color::white()}, {0.7f, rgb(0xffe070)}, {1.0f, Color(1, 0.8f, 0.2f, 0)}}};
}

// Built on the first call and kept from then on. The keys are matched exactly, case included, so
// "heightBump3" must keep its small h.
const std::map<std::string, std::function<void(GameObject&)>>& recipes() {
  static const std::map<std::string, std::function<void(GameObject&)>> table = {
      {"Landing", landing},
      {"LandingLower", landingLower},
      {"Fire", fire},
      {"CircularLightWall", circularLightWall},
      {"DoubleFlameB", doubleFlame},
      {"heightBump3", heightBump},
      {"BuildingExplosion", buildingExplosion},
      {"Explode", explode},
      {"100Points", hundredPoints},
  };
  return table;
}

}  // namespace

// The order here is the order in which buildEffectsRegistry creates the pools. A name missing from
// the recipes would get a pool with an empty template.
const std::vector<std::string>& effectNames() {
  static const std::vector<std::string> names = {"Landing",           "LandingLower", "Fire",
                                                 "CircularLightWall", "DoubleFlameB", "heightBump3",
                                                 "BuildingExplosion", "Explode",      "100Points"};
  return names;
}

Template effectTemplate(const std::string& name) {
  auto it = recipes().find(name);
  if (it == recipes().end()) return Template();
  auto recipe = it->second;
  // Captures copies of the name and the recipe, so the template does not depend on this call's
  // locals. The recipe runs only when an instance is made.
  return Template(name, [name, recipe](Transform* parent) -> GameObject& {
    // Without a parent the instance goes into the current world's active scene.
    Scene& scene = parent ? parent->gameObject().scene() : World::current().activeScene();
    // The suffix tells instances from their pool: the pool "Landing" holds "LandingFX" objects.
    GameObject& root = scene.createObject(name + "FX", parent);
    recipe(root);
    return root;
  });
}

GameObject& buildEffectsRegistry(Scene& scene, Transform* camera, int instancesPerPool) {
  // Components wake once the whole tree is set up, also when called outside a scene build.
  ConstructionScope scope(scene.world());
  GameObject& registry = scene.createObject("Effects");
  for (const std::string& name : effectNames()) {
    GameObject& poolObject = scene.createObject(name, &registry.transform());
    auto& pool = poolObject.addComponent<XPObjectPool>();
    // Counted per effect: the default of 4 asks for 36 instances over the nine names.
    pool.m_NumberInPool = instancesPerPool;
    pool.m_Templates.push_back(effectTemplate(name));
  }
  // Added after the pools so that their instances exist when the registry collects them.
  registry.addComponent<XPEffects>().m_Cam = camera;
  return registry;
}

}  // namespace hp::content
