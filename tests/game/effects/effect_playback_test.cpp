/*
 * Drives the registry's play calls by pool name and follows the instances they take: when each
 * leaves the pool, where it is placed, how it moves and when it comes back. A delay, a movement or
 * a spread of hits unfolds over later frames, so the tests step game time and look again. Particle
 * times are chosen to keep an instance out for as long as a test watches it, or to bring it back
 * at a known moment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "tests/game/effects/effects_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

class EffectPlaybackTest : public EffectsTest {
 protected:
  // By default five instances with a single one-second system each; a test that must know which
  // instance is played asks for a pool of one.
  XPEffects& registryWith(int count = 5, std::vector<float> particles = {1.0f}) {
    return buildRegistry({{"Landing", {effectTemplate("Spark", particles)}, count}});
  }
};

TEST_F(EffectPlaybackTest, AnUnknownEffectIsAnErrorAndTakesNothing) {
  XPEffects& registry = registryWith();
  LogCapture log;
  EXPECT_EQ(registry.PlayAtWorldPosition("Nope", {0, 0, 0}, -1, 0, 0, 0, 0), nullptr);
  registry.PlayInFrontOfCamera("Nope", 5, 0, 0, 0, 0);
  registry.BounceAtWorldPosition("Nope", {0, 0, 0}, 0, 1, 3);
  registry.PlayAMultiHitAtWorldPosition("Nope", {0, 0, 0}, 3, 0);
  // One error per call, even for the multi-hit of three. The frames after it give anything wrongly
  // scheduled time to take an instance.
  EXPECT_EQ(log.count(LogLevel::Error, "Nope not in pool"), 4);
  frames(5);
  EXPECT_EQ(poolNamed(registry, "Landing").m_Pool.size(), 5u);
}

TEST_F(EffectPlaybackTest, PlayAtWorldPositionHandsOutTheInstanceAtOnceAndMovesItAfterTheDelay) {
  XPEffects& registry = registryWith(1);
  XPObjectPool& pool = poolNamed(registry, "Landing");
  // A start position unlike the target makes a move that comes too early visible.
  pool.m_Pool.front()->transform().setPosition({7, 7, 7});

  GameObject* instance = registry.PlayAtWorldPosition("Landing", {1, 2, 3}, -1, 2.0f, 0, 0, 0);
  ASSERT_NE(instance, nullptr);
  EXPECT_TRUE(instance->activeInHierarchy());
  seconds(1.9);
  EXPECT_EQ(instance->transform().position(), Vec3(7, 7, 7)) << "stays where it was during the delay";
  seconds(0.2);
  EXPECT_EQ(instance->transform().position(), Vec3(1, 2, 3));
  EXPECT_TRUE(instance->activeInHierarchy());
  // The life counts from the end of the delay, not from the hand-out: 2 s of delay plus 1 s of
  // particles ends at 3 s, and this wait reaches 3.2 s.
  seconds(1.1);
  EXPECT_FALSE(instance->activeSelf()) << "back in the pool one particle duration after the restart";
  EXPECT_EQ(pool.m_Pool.size(), 1u);
}

TEST_F(EffectPlaybackTest, ADurationGivenToOnePlayStaysForLaterPlaysOfThatInstance) {
  XPEffects& registry = registryWith(1);
  // The 3 s replace the 1 s of the particle system. The second play passes no duration, yet still
  // lasts between 2.9 and 3.1 s, because the value is kept on the reused instance.
  GameObject* instance = registry.PlayAtWorldPosition("Landing", {0, 0, 0}, 3.0f, 0, 0, 0, 0);
  seconds(2.9);
  EXPECT_TRUE(instance->activeSelf());
  seconds(0.2);
  ASSERT_FALSE(instance->activeSelf());

  registry.PlayInFrontOfCamera("Landing", 5, 0, 0, 0, 0);
  frame();
  ASSERT_TRUE(instance->activeSelf()) << "the one instance is reused";
  seconds(2.9);
  EXPECT_TRUE(instance->activeSelf());
  seconds(0.2);
  EXPECT_FALSE(instance->activeSelf());
}

TEST_F(EffectPlaybackTest, PlayInFrontOfCameraPlacesItAlongTheCameraForward) {
  XPEffects& registry = registryWith(1);
  camera->setPosition({0, 1, -10});
  // A yaw of 90 degrees turns forward from +Z to +X, so 5 units ahead of (0, 1, -10) is (5, 1,
  // -10).
  camera->setEulerAngles({0, 90, 0});  // looking along +X
  registry.PlayInFrontOfCamera("Landing", 5, 0.5f, 0, 0, 0);
  // Fetched while the delay still runs; once the instance is taken, the pool of one is empty and
  // has no front.
  GameObject* instance = poolNamed(registry, "Landing").m_Pool.front().get();
  seconds(0.4);
  EXPECT_FALSE(instance->activeSelf()) << "taken only once the delay is over";
  seconds(0.2);
  ASSERT_TRUE(instance->activeSelf());
  const Vec3 p = instance->transform().position();
  EXPECT_NEAR(p.x, 5.0f, 1e-4f);
  EXPECT_NEAR(p.y, 1.0f, 1e-4f);
  EXPECT_NEAR(p.z, -10.0f, 1e-4f);
}

TEST_F(EffectPlaybackTest, MovementDriftsTowardMinusXAndMinusYOnlyWhenAsked) {
  // Five-second particles keep both instances out of the pool until the last check.
  XPEffects& registry = registryWith(2, {5.0f});
  auto& tweens = world->get<TweenManager>();
  GameObject* still = registry.PlayAtWorldPosition("Landing", {0, 0, 0}, -1, 0, 3.0f, 0, 0);
  frame();
  EXPECT_EQ(tweens.liveCount(), 0u) << "no movement without xMove or yMove";

  // The move amounts are subtracted: (10, 10) with 4 and -2 ends at (6, 12). The 1.2 s wait
  // outlasts the one-second movement.
  GameObject* moving = registry.PlayAtWorldPosition("Landing", {10, 10, 0}, -1, 0, 1.0f, 4.0f, -2.0f);
  seconds(1.2);
  EXPECT_EQ(still->transform().position(), Vec3(0, 0, 0));
  const Vec3 p = moving->transform().position();
  EXPECT_NEAR(p.x, 6.0f, 1e-4f);
  EXPECT_NEAR(p.y, 12.0f, 1e-4f);
}

TEST_F(EffectPlaybackTest, AMovementLongerThanTheEffectStopsWhenTheInstanceGoesBack) {
  XPEffects& registry = registryWith(1);
  // The effect ends after 1 s, the movement would take 3 s. Waiting 2.5 s more passes the
  // movement's planned end, so a tween still running would have shifted the pooled instance.
  GameObject* instance = registry.PlayAtWorldPosition("Landing", {0, 0, 0}, 1.0f, 0, 3.0f, 6.0f, 0);
  seconds(1.1);
  ASSERT_FALSE(instance->activeSelf());
  const Vec3 returnedAt = instance->transform().position();
  seconds(2.5);
  EXPECT_EQ(instance->transform().position(), returnedAt);
  // A movement left over from the first play would pull the instance away from x = 10 here.
  registry.PlayAtWorldPosition("Landing", {10, 0, 0}, -1, 0, 0, 0, 0);
  seconds(0.5);
  EXPECT_EQ(instance->transform().position(), Vec3(10, 0, 0)) << "the next play stays where it was put";
}

TEST_F(EffectPlaybackTest, MultiHitScattersOnWholeUnitsOverFourTenthsOfASecond) {
  XPEffects& registry = registryWith(5);
  XPObjectPool& pool = poolNamed(registry, "Landing");
  const Vec3 centre{100, 50, 7};
  registry.PlayAMultiHitAtWorldPosition("Landing", centre, 5, 0);
  std::vector<int> takenAfterFrame;
  // 30 frames are half a second, less than the one-second particle time, so no instance is back
  // yet and five minus the pool size is the number of hits so far.
  for (int i = 0; i < 30; ++i) {
    frame();
    takenAfterFrame.push_back(5 - static_cast<int>(pool.m_Pool.size()));
  }
  EXPECT_EQ(takenAfterFrame.front(), 1);
  EXPECT_EQ(takenAfterFrame[23], 4);
  // Index 0 is the first hit; index 24 is 24 frames, or 0.4 s, later.
  EXPECT_EQ(takenAfterFrame[24], 5) << "the fifth comes 0.4 s after the first";
  EXPECT_EQ(takenAfterFrame.back(), 5);
  for (XPEffectsParticleEnded* lifetime : world->findObjectsOfType<XPEffectsParticleEnded>()) {
    const Vec3 p = lifetime->transform().position();
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    // Offsets are whole numbers from -2 to 2 in x and y, while z stays that of the centre.
    EXPECT_EQ(dx, std::round(dx));
    EXPECT_EQ(dy, std::round(dy));
    EXPECT_LE(std::abs(dx), 2.0f);
    EXPECT_LE(std::abs(dy), 2.0f);
    EXPECT_EQ(p.z, centre.z);
  }
}

TEST_F(EffectPlaybackTest, MultiHitOfZeroPlaysNothing) {
  XPEffects& registry = registryWith(5);
  registry.PlayAMultiHitAtWorldPosition("Landing", {0, 0, 0}, 0, 0);
  // Time for a hit put off to a later frame to show up.
  frames(10);
  EXPECT_EQ(poolNamed(registry, "Landing").m_Pool.size(), 5u);
}

TEST_F(EffectPlaybackTest, BounceStartsAboveAndSettlesOnThePosition) {
  XPEffects& registry = registryWith(1, {5.0f});
  registry.BounceAtWorldPosition("Landing", {2, 1, 3}, 0, 1.0f, 3.0f);
  // Read before the first frame, while the instance is still in the pool.
  GameObject* instance = poolNamed(registry, "Landing").m_Pool.front().get();
  frame();  // placed 3 above, then the first step of the drop
  // The height of 3 is added to the target's y of 1, giving 4; the tolerance covers the first step
  // of the fall.
  EXPECT_NEAR(instance->transform().position().y, 4.0f, 0.05f);
  seconds(1.1);
  EXPECT_EQ(instance->transform().position(), Vec3(2, 1, 3));
}

}  // namespace
}  // namespace hp::test
