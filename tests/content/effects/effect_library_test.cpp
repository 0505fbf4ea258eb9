/*
 * Builds the effects registry in an otherwise bare test world and plays a list of effects through
 * XPEffects, checking that each has a pool, puts out particles and goes inactive once its own
 * duration has passed. The fixture builds the registry under a camera's transform and runs one
 * frame before a test body starts, which lets the tests reach it through XPEffects::Instance. A
 * second test asks for templates by name and needs no playing.
 */
#include "content/effects/effect_library.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "game/effects/xp_effects.h"
#include "game/effects/xp_effects_particle_ended.h"
#include "game/effects/xp_object_pool.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

namespace {

class EffectLibrary : public WorldTest {
 protected:
  void SetUp() override {
    GameObject& camera = make("Camera");
    registry = &content::buildEffectsRegistry(scene(), &camera.transform(), 2);
    frame();
  }
  LogCapture log;
  GameObject* registry = nullptr;
};

TEST_F(EffectLibrary, EveryEffectTheGamePlaysHasAPoolThatShowsParticlesAndComesBack) {
  XPEffects* effects = XPEffects::Instance.get();
  ASSERT_NE(effects, nullptr);
  for (const char* name : {"Landing", "LandingLower", "Fire", "CircularLightWall", "DoubleFlameB", "heightBump3",
                           "BuildingExplosion", "Explode", "100Points"}) {
    XPObjectPool* pool = effects->CheckIfInPool(name);
    ASSERT_NE(pool, nullptr) << name;
    GameObject* instance = effects->PlayAtWorldPosition(name, Vec3(1, 2, 3), -1, 0, 0, 0, 0);
    ASSERT_NE(instance, nullptr) << name;
    frames(3);
    std::size_t live = 0;
    // Adds up the particles of all the systems under the instance, so an effect passes if one of
    // its systems is alive after three frames.
    for (ParticleSystem* system : instance->getComponentsInChildren<ParticleSystem>()) live += system->particleCount();
    EXPECT_GT(live, 0u) << name << " shows nothing";
    const float duration = instance->getComponent<XPEffectsParticleEnded>()->duration;
    EXPECT_GT(duration, 0.0f) << name;
    // Waits out the duration at 60 frames a second, with two spare frames because the cast drops
    // the fraction: a duration of 1.51 s gives int(90.6) + 2 = 92 frames.
    frames(int(duration * 60) + 2);
    EXPECT_FALSE(instance->activeSelf()) << name << " did not go back to its pool";
  }
  EXPECT_EQ(log.count(LogLevel::Error, ""), 0);
  EXPECT_EQ(log.count("No death duration"), 0);
}

TEST_F(EffectLibrary, AnEffectNameTheLibraryDoesNotKnowHasNoTemplate) {
  EXPECT_FALSE(content::effectTemplate("Confetti"));
  EXPECT_TRUE(content::effectTemplate("Landing"));
}

}  // namespace

}  // namespace hp::test
