/*
 * Steps a world at 60 frames a second and checks how many particles live, which state flags hold
 * and what is drawn. Emitters start by themselves when added, so settings are assigned before the
 * first frame, and play(), stop(), clear() and emit() then act on a running system. Most counts
 * allow an error of one particle, since emission at a rate may fall on either side of a frame
 * boundary. The last test builds its own worlds to compare random sequences under known seeds.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/particles/particle_registry.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class ParticleSystemTest : public test::WorldTest {
 protected:
  // Settings not passed here keep the component's defaults until the test changes them. The
  // component belongs to the new object, so the reference ends with that object.
  ParticleSystem& emitter(float rate, float lifetime) {
    auto& ps = make("Effect").addComponent<ParticleSystem>();
    ps.rateOverTime = rate;
    ps.startLifetime = lifetime;
    return ps;
  }
};

TEST_F(ParticleSystemTest, DurationIsOneEmissionCycleThenTheSystemDiesOut) {
  ParticleSystem& ps = emitter(20, 0.25f);
  ps.loop = false;
  ps.duration = 1.5f;
  frames(84);  // 1.4 s
  EXPECT_TRUE(ps.isEmitting());
  frames(7);  // just past 1.5 s
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isAlive());
  // That makes 109 frames, about 1.82 s. A particle born at the very end of the cycle, at 1.5 s,
  // is gone by 1.75 s, and the system then stops playing without a call to stop().
  frames(18);  // the last particles outlive the cycle by their lifetime
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleSystemTest, EmissionAmountsFollowTheCycle) {
  struct Case {
    const char* name;
    bool loop;
    float rate;
    int burst;
    int expected;
  };
  // Long-lived particles, so the count is everything emitted in 2.5 s of 1-second cycles.
  const Case cases[] = {{"one-shot rate", false, 20, 0, 20},
                        {"looping rate", true, 20, 0, 50},
                        {"one-shot burst", false, 0, 5, 5},
                        {"looping burst repeats each cycle", true, 0, 5, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem& ps = emitter(c.rate, 100);
    ps.loop = c.loop;
    ps.duration = 1;
    if (c.burst) ps.bursts = {{0, c.burst, 1, 0}};
    frames(150);
    EXPECT_NEAR(double(ps.particleCount()), double(c.expected), 1.0);
    // The emitter is removed and a frame is run, so it does not keep simulating beside the next
    // case.
    destroy(ps.gameObject());
    frame();
  }
}

TEST_F(ParticleSystemTest, ClearRemovesLiveParticlesAndPlayRestartsTheCycle) {
  ParticleSystem& ps = emitter(30, 5);
  ps.loop = false;
  ps.duration = 1;
  frames(30);
  ASSERT_GT(ps.particleCount(), 10u);
  ps.clear();
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_TRUE(ps.isPlaying());

  // Clearing drops particles but leaves the cycle's clock alone. Half a second of the one-second
  // cycle remains, so 30 per second gives about 15 more, and their 5 s lifetime keeps them in the
  // count.
  frames(60);  // the cycle ran out while cleared halfway
  const std::size_t afterCycle = ps.particleCount();
  EXPECT_NEAR(double(afterCycle), 15.0, 1.0);
  ps.clear();
  ps.play();  // a pooled effect's restart: from the start of the cycle again
  EXPECT_FLOAT_EQ(ps.time(), 0.0f);
  frames(60);
  EXPECT_NEAR(double(ps.particleCount()), 30.0, 1.0);
}

TEST_F(ParticleSystemTest, LiveCountNeverExceedsItsBoundUnderALongBurst) {
  // The rate alone asks for over 160 particles a frame, and the 100 s lifetime means none die
  // during the test, so nothing but the bound holds the count at 50.
  ParticleSystem& ps = emitter(10000, 100);
  ps.maxParticles = 50;
  ps.bursts = {{0, 1000, 100, 0.01f}};
  for (int i = 0; i < 300; ++i) {
    frame();
    ASSERT_LE(ps.particleCount(), 50u) << "frame " << i;
  }
  ps.emit(1000);
  EXPECT_EQ(ps.particleCount(), 50u);
  // Converted to an unsigned count, -3 would turn into a huge limit; the zero below rules that
  // out.
  ps.maxParticles = -3;  // nonsense bound: nothing may live
  ps.clear();
  ps.emit(10);
  EXPECT_EQ(ps.particleCount(), 0u);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutUnlessAskedToClear) {
  ParticleSystem& ps = emitter(60, 0.5f);
  frames(30);
  const std::size_t live = ps.particleCount();
  ps.stop();
  frame();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_LE(ps.particleCount(), live);
  EXPECT_TRUE(ps.isAlive());
  // With the frame above, 32 frames have passed since stop(), just over the 30 frames that a 0.5 s
  // lifetime lasts.
  frames(31);
  EXPECT_FALSE(ps.isAlive());

  ps.play();
  frames(10);
  // The count is read with no frame in between, so the clearing has to happen inside the call.
  ps.stop(StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0u);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesMoveWithIt) {
  for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
    ParticleSystem& ps = emitter(0, 10);
    // With no rate, speed or radius, the one particle from emit(1) sits exactly at the emitter's
    // origin. Moving the emitter to x = 10 afterwards separates the two spaces: a world particle
    // is drawn at 0, a local one at 10.
    ps.simulationSpace = space;
    ps.startSpeed = 0;
    ps.shape.radius = 0;
    ps.emit(1);
    ps.transform().setPosition({10, 0, 0});
    std::vector<ParticleBillboard> drawn;
    ps.collectBillboards(drawn);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].position.x, space == SimulationSpace::World ? 0.0f : 10.0f);
    destroy(ps.gameObject());
    frame();
  }
}

TEST_F(ParticleSystemTest, GravityAndOverLifetimeCurvesShapeWhatIsDrawn) {
  ParticleSystem& ps = emitter(0, 2);
  ps.startSpeed = 0;
  ps.shape.radius = 0;
  ps.gravityModifier = 1;
  ps.startSize = 2;
  ps.startColor = Color(1, 0.5f, 0, 1);
  ps.sizeOverLifetime = FloatCurve::linear(1, 0);
  ps.colorOverLifetime = ColorGradient::fade(Color::white(), Color(1, 1, 1, 0));
  ps.emit(1);
  frames(60);  // half its life, one second of fall
  std::vector<ParticleBillboard> drawn;
  ps.collectBillboards(drawn);
  ASSERT_EQ(drawn.size(), 1u);
  // One second of fall gives -4.905. The tolerance covers stepwise integration, which at 60 steps
  // can be off by about 0.08. Size is 2 times the curve's 0.5, and green stays at 0.5 because the
  // gradient multiplies the start colour.
  EXPECT_NEAR(drawn[0].position.y, -0.5f * 9.81f, 0.1f);
  EXPECT_NEAR(drawn[0].size, 1.0f, 0.02f);
  EXPECT_NEAR(drawn[0].color.a, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(drawn[0].color.g, 0.5f);
}

TEST(ParticleDeterminismTest, SameWorldSeedRepeatsEveryParticleAndSystemsDiffer) {
  auto run = [] {
    World world(7);
    auto& a = world.activeScene().createObject("A").addComponent<ParticleSystem>();
    auto& b = world.activeScene().createObject("B").addComponent<ParticleSystem>();
    a.shape.type = b.shape.type = EmitterShapeType::Sphere;
    world.stepFrames(30);
    // The pair deduces value types, so the particle lists are copied out before the local world is
    // destroyed.
    return std::pair{a.particles(), b.particles()};
  };
  const auto first = run();
  const auto second = run();
  ASSERT_FALSE(first.first.empty());
  ASSERT_EQ(first.first.size(), second.first.size());
  for (std::size_t i = 0; i < first.first.size(); ++i) {
    EXPECT_EQ(first.first[i].position, second.first[i].position);
  }
  EXPECT_NE(first.first[0].position, first.second[0].position);

  // A seed given right after the component was added decides the particles.
  World world(3);
  // Both objects stay at the default position, so equal seeds must give equal world positions,
  // although unseeded systems in one world differ as checked above.
  std::vector<ParticleSystem*> twins;
  for (const char* name : {"Left", "Right"}) {
    auto& ps = world.activeScene().createObject(name).addComponent<ParticleSystem>();
    ps.randomSeed = 42;
    ps.shape.type = EmitterShapeType::Sphere;
    twins.push_back(&ps);
  }
  world.stepFrames(10);
  ASSERT_FALSE(twins[0]->particles().empty());
  EXPECT_EQ(twins[0]->particles().front().position, twins[1]->particles().front().position);
}

}  // namespace
}  // namespace hp
