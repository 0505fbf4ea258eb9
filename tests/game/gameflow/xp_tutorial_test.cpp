/*
 * Raises landings on the events hub and checks the tutorial's count, its texts, the rider's crash
 * protection and the stored setting. The fixture wires everything while the tutorial's object is
 * inactive, then switches it on and runs a frame, so a test starts from a tutorial that has
 * already updated. Landings go through land(), which pairs the event with a frame. The settings
 * are statics that outlast a world, so they are reset before it is built and after it is torn
 * down.
 */
#include "game/gameflow/xp_tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/feedback/feedback_player.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/text.h"
#include "game/controls/control_settings.h"
#include "game/gameflow/xp_game_events.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/xp_settings.h"
#include "game/ride/scooter_controller.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

using QuorvelStudio::AAASettings;

// A finished tutorial switches AAASettings::tutorial off; without this reset the next test would
// start with the tutorial object inactive.
void resetSettingsStatics() {
  ConfigurationDirector::resetCachesForTesting();
  AAASettings::resetForTesting();
  XPSettings::resetForTesting();
}

// The tutorial in a game scene: events hub, game manager with the tutorial setting on, a rider
// controller to protect (kept disabled: only its crash protection is looked at), the two texts,
// the button highlight and the two feedback players.
class TutorialTest : public WorldTest {
 protected:
  void SetUp() override {
    resetSettingsStatics();
    hub = &make("Events").addComponent<XPGameEvents>();
    GameObject& tutorialObject = make("Tutorial");
    // Inactive until its fields are filled in, so the component does not start with null texts,
    // button or rider.
    tutorialObject.setActive(false);
    game = &make("GameManager").addComponent<XPGameManager>();
    rider = &make("Rider").addComponent<ScooterController>();
    rider->setEnabled(false);

    tutorial = &tutorialObject.addComponent<XPTutorial>();
    tutorial->info = &text("Info");
    tutorial->infoToo = &text("InfoToo");
    tutorial->banner = &make("Banner");
    GameObject& button = make("Flip button highlight");
    highlight = &button.addComponent<TweenAnimation>();
    highlight->kind = TweenAnimationKind::PunchScale;
    highlight->endValue = {0.2f, 0.2f, 0.2f};
    highlight->loops = -1;
    // With autoPlay off, isPlaying() in the first-frame test shows that the tutorial started the
    // highlight, not the tween itself.
    highlight->autoPlay = false;
    tutorial->button = &button;
    tutorial->scoot = rider;
    tutorial->tutGoodFeedback = &counting("Good feedback", goodPlays);
    tutorial->tutBadFeedback = &counting("Bad feedback", badPlays);

    game->tutorial = &tutorialObject;
    tutorialObject.setActive(AAASettings::tutorial);
    frame();
  }
  void TearDown() override {
    WorldTest::TearDown();
    resetSettingsStatics();
  }

  // The text starts hidden, so a test that finds it active knows the tutorial showed it.
  Text& text(const std::string& name) {
    GameObject& object = make(name);
    object.setActive(false);
    return object.addComponent<Text>();
  }
  // The callback holds a reference to the counter, so pass one that outlives the player.
  FeedbackPlayer& counting(const std::string& name, int& plays) {
    auto& player = make(name).addComponent<FeedbackPlayer>();
    player.add<CallFeedback>().action = [&plays] { ++plays; };
    return player;
  }
  void land(bool success) {
    hub->PlayerLanded(success);
    frame();
  }

  XPGameEvents* hub = nullptr;
  XPGameManager* game = nullptr;
  ScooterController* rider = nullptr;
  XPTutorial* tutorial = nullptr;
  TweenAnimation* highlight = nullptr;
  int goodPlays = 0;
  int badPlays = 0;
};

TEST_F(TutorialTest, TheFirstFrameShowsTheInstructionAndProtectsTheRider) {
  EXPECT_TRUE(tutorial->info->gameObject().activeSelf());
  EXPECT_TRUE(tutorial->infoToo->gameObject().activeSelf());
  EXPECT_EQ(tutorial->info->text(), "TUTORIAL: Hold W / \u2191 to flip your player.");
  EXPECT_TRUE(rider->cantDieCheatMode);
  EXPECT_TRUE(highlight->isPlaying());
  EXPECT_TRUE(tutorial->runTutorial);
}

TEST_F(TutorialTest, FourGoodLandingsInARowEndItAndABadOneStartsTheCountAgain) {
  struct Landing {
    bool success;
    int successJumps;
    const char* verdict;
  };
  // The wrong landing clears a count of 2 and the run starts over at 1. It takes four good
  // landings in a row, not four in total, to end the tutorial on the seventh.
  const Landing sequence[] = {{true, 1, "Good"}, {true, 2, "Good"}, {false, 0, "WRONG!"}, {true, 1, "Good"},
                              {true, 2, "Good"}, {true, 3, "Good"}, {true, 4, "Good"}};
  for (std::size_t i = 0; i < std::size(sequence); ++i) {
    SCOPED_TRACE(i + 1);
    const bool last = i + 1 == std::size(sequence);
    land(sequence[i].success);
    EXPECT_EQ(tutorial->successJumps, sequence[i].successJumps);
    EXPECT_EQ(tutorial->infoToo->text(), sequence[i].verdict);
    EXPECT_EQ(tutorial->runTutorial, !last);
    EXPECT_EQ(rider->cantDieCheatMode, !last);
    EXPECT_EQ(AAASettings::tutorial, !last);
  }
  EXPECT_EQ(goodPlays, 6);
  EXPECT_EQ(badPlays, 1);
  EXPECT_EQ(tutorial->info->text(), "");
  EXPECT_FALSE(tutorial->banner->activeSelf()) << "no empty banner stays on screen";
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::getInt("AAA_Tutorial", -1), 0);

  land(false);  // the tutorial is done: later landings change nothing here
  EXPECT_EQ(tutorial->infoToo->text(), "Good");
  EXPECT_EQ(badPlays, 1);
  EXPECT_FALSE(rider->cantDieCheatMode);
  EXPECT_TRUE(tutorial->infoToo->gameObject().activeSelf());
  // Turns the lingering time into frames at 60 to the second, plus one to pass the end: 1.5 would
  // give 91.
  frames(int(tutorial->verdictLingers * 60) + 1);
  EXPECT_FALSE(tutorial->infoToo->gameObject().activeSelf()) << "the last verdict goes a moment later";
}

TEST_F(TutorialTest, VerdictsAreGreenOrRed) {
  land(true);
  EXPECT_EQ(tutorial->infoToo->color, tutorial->goodColor);
  land(false);
  EXPECT_EQ(tutorial->infoToo->text(), "WRONG!");
  EXPECT_EQ(tutorial->infoToo->color, tutorial->wrongColor);
  EXPECT_NE(tutorial->goodColor, tutorial->wrongColor);
}

// The steps build on each other: rebinding the first key turns W into K and leaves the arrow, a
// connected pad then replaces both keys, and the mobile flag wins although the pad is still
// connected.
TEST_F(TutorialTest, TheInstructionNamesTheControlsInTheHandsAsTheyAreBound) {
  EXPECT_EQ(tutorial->info->text(), "TUTORIAL: Hold W / \u2191 to flip your player.");
  ASSERT_TRUE(world->get<ControlSettings>()
                  .bind(ActionGroup::Ride, int(RideAction::TrickUp), 0, InputBinding::key(KeyCode::K))
                  .ok);
  frame();
  EXPECT_EQ(tutorial->info->text(), "TUTORIAL: Hold K / \u2191 to flip your player.");
  Input::system().padConnected(PadStyle::Xbox, "Test pad");
  frame();
  EXPECT_EQ(tutorial->info->text(), "TUTORIAL: Hold D-PAD \u2191 to flip your player.");
  game->isMobile = true;
  frame();
  EXPECT_EQ(tutorial->info->text(), "TUTORIAL: Hold the Flip button on the right to flip your player.");
}

TEST_F(TutorialTest, ItListensOnlyWhileEnabledAndOnlyOnce) {
  tutorial->gameObject().setActive(false);
  tutorial->gameObject().setActive(true);
  // Switching off and on must leave one subscription; a second would make the single landing below
  // count as 2.
  EXPECT_EQ(hub->onPlayerLanded.size(), 1u);
  land(true);
  EXPECT_EQ(tutorial->successJumps, 1);

  tutorial->gameObject().setActive(false);
  EXPECT_TRUE(hub->onPlayerLanded.empty());
  land(true);
  EXPECT_EQ(tutorial->successJumps, 1);
}

TEST_F(TutorialTest, ATutorialCreatedBeforeTheHubStillHearsTheLandings) {
  destroy(hub->gameObject());  // as in a new scene: no hub until the scene's own one wakes
  frame();
  GameObject& early = make("Early tutorial");
  GameObject* hubObject = nullptr;
  {
    // The tutorial is made active before the hub is created, so a lookup made at that moment would
    // find none.
    ConstructionScope scope(*world);
    early.setActive(false);
    early.addComponent<XPTutorial>().scoot = rider;
    early.setActive(true);
    hubObject = &make("Second hub");
    hubObject->addComponent<XPGameEvents>();
  }
  frame();
  XPTutorial& second = *early.getComponent<XPTutorial>();
  // Goes through the instance because the fixture's hub pointer refers to the destroyed object.
  XPGameEvents::instance->PlayerLanded(true);
  EXPECT_EQ(second.successJumps, 1);
}

}  // namespace
}  // namespace hp::test
