/*
 * Shows how a click component turns a press into one of four preset effects. Most tests call the
 * component directly and count how many instances have left each pool; the last one goes the whole
 * way from mouse input through a camera and a collider. The pools carry the names the presets ask
 * for, and their particles outlast the waits, so an instance that was taken stays counted.
 */
#include <gtest/gtest.h>

#include "engine/core/pointer_event.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/effects/xp_play_on_click.h"
#include "tests/game/effects/effects_fixture.h"

namespace hp::test {
namespace {

class PlayOnClickTest : public EffectsTest {
 protected:
  // The names must match the presets exactly. Five seconds of particles exceed the longest wait of
  // 2.1 s, so nothing returns before it is counted.
  XPEffects& registryOfPresets() {
    std::vector<PoolRecipe> pools;
    for (const char* name : {"BuildingExplosion", "Explode", "100Points", "Fire"}) {
      pools.push_back({name, {effectTemplate(std::string(name) + " effect", {5.0f})}, 5});
    }
    return buildRegistry(pools);
  }
  // Right only for pools built with five instances and not grown beyond that; the name must belong
  // to an existing pool.
  int taken(XPEffects& registry, const std::string& pool) {
    return 5 - static_cast<int>(registry.CheckIfInPool(pool)->m_Pool.size());
  }
};

TEST_F(PlayOnClickTest, EachKindPlaysItsPreset) {
  struct Case {
    EffectType type;
    const char* pool;
    int instances;
    double after;  // seconds until all of them are out
  };
  // The multi-hit needs 0.5 s because its five hits are spread over 0.4 s; the moving kind takes
  // its instance only after a delay, so it gets 2.1 s.
  const Case cases[] = {{EffectType::normal, "BuildingExplosion", 1, 0.05},
                        {EffectType::multiHit, "Explode", 5, 0.5},
                        {EffectType::playInFront, "100Points", 1, 0.05},
                        {EffectType::playInFrontMove, "Fire", 1, 2.1}};
  for (const Case& c : cases) {
    XPEffects& registry = registryOfPresets();
    GameObject& target = make("Target");
    target.transform().setPosition({1, 2, 3});
    auto& click = target.addComponent<XPPlayOnClick>();
    click.effectType = c.type;
    click.onPointerDown(PointerEvent{});
    seconds(c.after);
    // Looks at all four pools, so a kind that also played another preset would fail.
    for (const char* pool : {"BuildingExplosion", "Explode", "100Points", "Fire"}) {
      EXPECT_EQ(taken(registry, pool), pool == std::string(c.pool) ? c.instances : 0) << c.pool << " / " << pool;
    }
    // A second registry in the same scene would destroy itself in favour of the first, so each
    // case starts from a fresh scene.
    world->replaceActiveScene("Presets");
  }
}

TEST_F(PlayOnClickTest, TheNormalKindUsesItsDurationOnlyWhenPositive) {
  for (const float duration : {0.0f, 3.0f}) {
    registryOfPresets();
    auto& click = make("Target").addComponent<XPPlayOnClick>();
    click.duration = duration;
    click.Play();
    frame();
    GameObject* instance = nullptr;
    // The loop keeps the last component found, so the check relies on the search yielding the one
    // instance that is playing.
    for (XPEffectsParticleEnded* lifetime : world->findObjectsOfType<XPEffectsParticleEnded>()) {
      instance = &lifetime->gameObject();
    }
    ASSERT_NE(instance, nullptr);
    // A duration of 0 leaves the 5 s taken from the particles in place; 3 replaces it.
    EXPECT_FLOAT_EQ(instance->getComponent<XPEffectsParticleEnded>()->duration, duration > 0 ? duration : 5.0f);
    world->replaceActiveScene("Presets");
  }
}

TEST_F(PlayOnClickTest, APressOnTheColliderPlaysAndAPressBesideItDoesNot) {
  world->screen().width = 800;
  world->screen().height = 600;
  XPEffects& registry = registryOfPresets();
  GameObject& cameraObject = make("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.addComponent<Camera>();
  GameObject& target = make("Target");
  // Straight ahead of the camera, which stays at the origin looking along +Z, so the box covers
  // the screen centre at (400, 300).
  target.transform().setPosition({0, 0, 10});
  target.addComponent<BoxCollider>(Vec3(2, 2, 2));
  target.addComponent<XPPlayOnClick>();

  auto& input = world->get<InputSystem>();
  input.setMousePosition({50, 50});  // bottom-left corner: nothing there
  input.pressMouseButton(0);
  frame();
  // The button has to come up before the next press can count as a new one.
  input.releaseMouseButton(0);
  frame();
  EXPECT_EQ(taken(registry, "BuildingExplosion"), 0);

  input.setMousePosition({400, 300});  // the centre, where the box is
  input.pressMouseButton(0);
  // The button stays down for both frames, so a component that reacted to the held state would
  // take two instances.
  frames(2);
  EXPECT_EQ(taken(registry, "BuildingExplosion"), 1) << "once per press, not per held frame";
}

}  // namespace
}  // namespace hp::test
