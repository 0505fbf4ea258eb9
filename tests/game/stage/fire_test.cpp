/*
 * Checks how FireFXController switches an effect object on and off. ParticleOn(false) is a
 * one-shot that ends by a timer after three seconds, and ParticleOn(true) leaves the effect on
 * until ParticleOff.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/stage/fire_fx_controller.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

class FireTest : public WorldTest {
 protected:
  void SetUp() override {
    fire = &make("Fire");
    fire->setActive(false);
    controller = &make("Shop").addComponent<FireFXController>();
    controller->particle = fire;
  }
  GameObject* fire = nullptr;
  FireFXController* controller = nullptr;
};

TEST_F(FireTest, AOneShotGoesOffAfterThreeSecondsEvenWhenSwitchedOnToLoopMeanwhile) {
  controller->ParticleOn(false);
  EXPECT_TRUE(fire->activeSelf());
  frames(120);
  // The call comes at two seconds and neither cancels nor restarts the running timer, so the
  // effect still ends about three seconds after the first call.
  controller->ParticleOn(true);
  frames(55);  // 2.92 s
  EXPECT_TRUE(fire->activeSelf());
  frames(10);  // 3.08 s
  EXPECT_FALSE(fire->activeSelf());
}

TEST_F(FireTest, ALoopingEffectStaysOnUntilSwitchedOff) {
  controller->ParticleOn(true);
  frames(600);
  EXPECT_TRUE(fire->activeSelf());
  controller->ParticleOff();
  EXPECT_FALSE(fire->activeSelf());
}

TEST_F(FireTest, TheOneShotCountsGameTime) {
  controller->ParticleOn(false);
  Time::setTimeScale(0);
  // Ten seconds of frames at time scale 0 use up none of the three seconds.
  frames(600);
  EXPECT_TRUE(fire->activeSelf());
  Time::setTimeScale(1);
  frames(185);
  EXPECT_FALSE(fire->activeSelf());
}

TEST_F(FireTest, WithoutAnEffectSwitchingIsReported) {
  LogCapture log;
  controller->particle = nullptr;
  controller->ParticleOn(false);
  // 200 frames run past the three seconds, so the timer's own switching off meets the missing
  // effect as well.
  frames(200);
  EXPECT_EQ(log.count(LogLevel::Warning, "no effect to switch on"), 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "no effect to switch off"), 1);
}

}  // namespace
}  // namespace hp::test
