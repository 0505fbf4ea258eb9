// The rider's small parts: body animation, the tail-whip spin and the crashed scooter's model.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/tween/tween_animation.h"
#include "game/persistence/xp_settings.h"
#include "game/ride/man_anim.h"
#include "game/ride/ragdoll_model_select.h"
#include "game/ride/tween_anims.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

std::shared_ptr<AnimatorController> controllerNamed(const std::string& name) {
  auto controller = std::make_shared<AnimatorController>(name);
  // ManAnimTest sets these two parameter names on the component, so the controller has to declare
  // them.
  controller->state("Idle", nullptr).boolParameter("Ride").trigger("Go");
  return controller;
}

class ManAnimTest : public test::WorldTest {
 protected:
  // The variant test changes the process-wide XPSettings::gameName, so the settings are reset both
  // before and after each case.
  ManAnimTest() { XPSettings::resetForTesting(); }
  ~ManAnimTest() override { XPSettings::resetForTesting(); }

  /// A body with an animator on a child, as the rider models have it.
  ManAnim& body(bool loadFromRes) {
    GameObject& man = make("Man");
    GameObject& rig = make("Rig", &man.transform());
    authored = controllerNamed("Authored");
    animator = &rig.addComponent<Animator>(authored);
    ManAnim& anim = man.addComponent<ManAnim>();
    anim.loadFromRes = loadFromRes;
    // No frame has run yet, so a test can still set parameter names before the first frame applies
    // them.
    return anim;
  }

  std::shared_ptr<AnimatorController> authored;
  Animator* animator = nullptr;
};

TEST_F(ManAnimTest, FindsTheAnimatorBelowAndSetsTheStartParameters) {
  ManAnim& anim = body(false);
  anim.playBoolName = "Ride";
  anim.playTriggerName = "Go";
  frame();
  EXPECT_EQ(anim.animator.get(), animator);
  EXPECT_TRUE(animator->getBool("Ride"));
  EXPECT_TRUE(animator->isTriggerSet("Go"));
  // Comparing shared pointers compares addresses: without loadFromRes the animator keeps the very
  // same controller object.
  EXPECT_EQ(animator->controller(), authored);
}

TEST_F(ManAnimTest, PauseAndPlaySetThePlaybackSpeed) {
  ManAnim& anim = body(false);
  frame();
  anim.Play(2);
  EXPECT_EQ(animator->speed(), 2.0f);
  anim.Pause();
  EXPECT_EQ(animator->speed(), 0.0f);
  // Sets the speed to 1 first, so that the zero checked below must come from Play(0) and not from
  // the earlier Pause().
  anim.Play(1);
  anim.Play(0);
  EXPECT_EQ(animator->speed(), 0.0f);
}

TEST_F(ManAnimTest, ControllerFromResourcesByVariant) {
  struct Case {
    GameName variant;
    bool registered;
    const char* expected;  // controller name, "" for none
  };
  const Case cases[] = {
      {GameName::scoot, true, "HumanScooter"},
      {GameName::bmx, true, "HumanBMX"},
      {GameName::skate, true, "Authored"},  // no built-in set: the authored one stays
      {GameName::scoot, false, ""},         // missing resource: no controller at all
  };
  for (const Case& c : cases) {
    // A fresh world drops the resources registered by the previous case. Without it the last case
    // would still find HumanScooter and could not show what a missing resource does. body() then
    // makes a new animator in the new world.
    world = std::make_unique<World>(7);
    XPSettings::gameName = c.variant;
    if (c.registered) {
      world->resources().add<AnimatorController>("HumanScooter", controllerNamed("HumanScooter"));
      world->resources().add<AnimatorController>("HumanBMX", controllerNamed("HumanBMX"));
    }
    body(true);
    frame();
    const auto& controller = animator->controller();
    // A null controller is turned into an empty name, so one comparison covers both outcomes. The
    // number printed on failure is the variant.
    EXPECT_EQ(controller ? controller->name() : std::string(), c.expected) << int(c.variant);
  }
}

class TweenAnimsTest : public test::WorldTest {
 protected:
  TweenAnims& rider() {
    GameObject& rider = make("Rider");
    GameObject& deck = make("Deck", &rider.transform());
    whip = &deck.addComponent<TweenAnimation>();
    // Keeps the deck at rest until TailWhipStart() is called, so the turn is measured from a known
    // moment.
    whip->autoPlay = false;
    TweenAnims& anims = rider.addComponent<TweenAnims>();
    anims.tailWhip = whip;
    return anims;
  }
  float deckYaw() { return whip->transform().localEulerAngles().y; }

  TweenAnimation* whip = nullptr;
};

TEST_F(TweenAnimsTest, TailWhipTurnsTheDeckOnceOverItsDuration) {
  TweenAnims& anims = rider();
  frame();
  anims.TailWhipStart(1.0f);
  EXPECT_EQ(whip->duration, 1.0f);
  // Thirty frames are half of the duration. The wide range below asks only that the deck is well
  // into its turn, not that it has reached an exact angle.
  frames(30);
  EXPECT_GT(deckYaw(), 90.0f);
  EXPECT_LT(deckYaw(), 330.0f);
  // Makes 61 frames in all, one more than a second needs, so that rounding in the summed frame
  // times cannot leave the turn short.
  frames(31);
  // A finished turn may read as just above 0 or just below 360. Adding 180 before the modulo
  // brings both close to 180: 359.999 becomes 539.999 and then 179.999.
  EXPECT_NEAR(std::fmod(deckYaw() + 180.0f, 360.0f), 180.0f, 0.01f);  // a whole turn, back at rest
}

TEST_F(TweenAnimsTest, TailWhipEndSnapsTheDeckUpright) {
  TweenAnims& anims = rider();
  frame();
  anims.TailWhipStart(1.0f);
  // Twenty of the sixty frames leave the deck in mid-turn, so TailWhipEnd() has an angle to undo.
  frames(20);
  anims.TailWhipEnd();
  EXPECT_EQ(whip->transform().localEulerAngles(), Vec3(0, 0, 0));
}

class RagdollModelSelectTest : public test::WorldTest {};

TEST_F(RagdollModelSelectTest, ShowsOnlyTheModelWithThatExactName) {
  GameObject& scooter = make("LooseScooter");
  RagdollModelSelect& select = scooter.addComponent<RagdollModelSelect>();
  // Whirlwind Pro contains the wanted name, so it would be shown too if the match were by
  // substring, as it is for ragdoll models.
  for (const char* name : {"Whirlwind", "Whirlwind Pro", "Comet"}) {
    GameObject& model = make(name, &scooter.transform());
    model.setActive(false);
    select.models.push_back(&model);
  }
  select.SetVisible("Whirlwind");
  EXPECT_TRUE(select.models[0]->activeSelf());
  EXPECT_FALSE(select.models[1]->activeSelf());
  EXPECT_FALSE(select.models[2]->activeSelf());

  // The call above left this model visible. It is hidden by hand, so the loop below checks that an
  // unknown name shows nothing, and does not test whether SetVisible() hides a model that was
  // already shown.
  select.models[0]->setActive(false);
  test::LogCapture log;
  select.SetVisible("Nimbus");
  for (const auto& model : select.models) EXPECT_FALSE(model->activeSelf());
  EXPECT_TRUE(log.contains("Nimbus"));
}

}  // namespace
}  // namespace hp
