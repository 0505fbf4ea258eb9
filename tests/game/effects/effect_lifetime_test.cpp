/*
 * Pins down how long a pooled effect instance lives: its duration is worked out from its particle
 * systems, and once that much game time has passed after a restart it goes back to its pool and
 * raises its end event. The waits land just before and just after the expected moment, counted in
 * frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tests/game/effects/effects_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

class EffectLifetimeTest : public EffectsTest {};

TEST_F(EffectLifetimeTest, TheLongestParticleSystemSetsTheDuration) {
  // The longest time sits in the middle, so taking the first (0.5), the last (1.0) or the sum
  // (3.0) would fail. The fixture puts the first system on the root and the others on children, so
  // the search has to go below the root.
  XPEffects& registry = buildRegistry({{"Landing", {effectTemplate("Spark", {0.5f, 1.5f, 1.0f})}, 1}});
  GameObject* instance = poolNamed(registry, "Landing").m_Pool.front().get();
  auto* lifetime = instance->getComponent<XPEffectsParticleEnded>();
  EXPECT_EQ(lifetime->m_ParticleSystems.size(), 3u) << "inactive instances' systems are collected too";
  EXPECT_FLOAT_EQ(lifetime->duration, 1.5f);
}

TEST_F(EffectLifetimeTest, NoParticleSystemsMeansTwoSecondsAndALogLine) {
  // Capturing has to begin before the registry is built, because the message is written while the
  // pool fills.
  LogCapture log;
  XPEffects& registry = buildRegistry({{"Landing", {effectTemplate("Flash", {})}, 1}});
  auto* lifetime = poolNamed(registry, "Landing").m_Pool.front()->getComponent<XPEffectsParticleEnded>();
  EXPECT_FLOAT_EQ(lifetime->duration, 2.0f);
  EXPECT_EQ(log.count(LogLevel::Log,
                      "No death duration on effect Flash. Defaulting to 2 seconds, this can be changed by adding "
                      "the duration in the method call"),
            1);
}

TEST_F(EffectLifetimeTest, RestartClearsAndPlaysTheParticlesThenReturnsAndRaisesTheEnd) {
  XPEffects& registry = buildRegistry({{"Landing", {effectTemplate("Spark", {1.5f})}, 1}});
  XPObjectPool& pool = poolNamed(registry, "Landing");
  GameObject* instance = pool.GetGameObjectFromPool();
  auto* lifetime = instance->getComponent<XPEffectsParticleEnded>();
  auto* system = instance->getComponent<ParticleSystem>();
  // Gives the restart something to clear; without live particles the zero count below would prove
  // nothing.
  system->emit(20);
  int ended = 0;
  lifetime->OnExplosionEnded.subscribe([&](XPEffectsParticleEnded& which) {
    EXPECT_EQ(&which, lifetime);
    EXPECT_FALSE(which.gameObject().activeSelf()) << "raised after the return";
    ++ended;
  });
  lifetime->Restart();
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_TRUE(system->isPlaying());
  // 87 frames, then 6 more below: 1.45 s and 1.55 s, on either side of the 1.5 s duration.
  seconds(1.45);
  EXPECT_TRUE(instance->activeSelf());
  EXPECT_EQ(ended, 0);
  seconds(0.1);
  EXPECT_FALSE(instance->activeSelf());
  EXPECT_EQ(instance->transform().parent(), &pool.transform());
  EXPECT_EQ(ended, 1);
}

TEST_F(EffectLifetimeTest, APauseHoldsAPlayingInstanceOutOfItsPool) {
  XPEffects& registry = buildRegistry({{"Landing", {effectTemplate("Spark", {1.0f})}, 1}});
  XPObjectPool& pool = poolNamed(registry, "Landing");
  GameObject* instance = registry.PlayAtWorldPosition("Landing", {0, 0, 0}, -1, 0, 0, 0, 0);
  seconds(0.5);
  // At time scale 0 the 600 frames that follow add no game time, so 0.5 s of the 1 s life is still
  // left. After the resume, 27 frames bring it to 0.95 s and 6 more to 1.05 s.
  Time::setTimeScale(0.0f);
  seconds(10);
  EXPECT_TRUE(instance->activeSelf());
  EXPECT_TRUE(pool.m_Pool.empty());
  Time::setTimeScale(1.0f);
  seconds(0.45);
  EXPECT_TRUE(instance->activeSelf());
  seconds(0.1);
  EXPECT_FALSE(instance->activeSelf());
  EXPECT_EQ(pool.m_Pool.size(), 1u);
}

}  // namespace
}  // namespace hp::test
