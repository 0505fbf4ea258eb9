/*
 * Drives runs of the game scene with an autoplay bot, then checks what was recorded of them: the
 * replay, the ghost and the daily challenge. Each test gets its run from rideOneRun, takes the
 * recording from RunReplays and steps frames until the director, the panel or the ghost reaches
 * the state to compare. The game's preferences live in one in-memory store, save, which the tests
 * also hold, so they can see whether a replay or a challenge touched the player's own choices. The
 * game manager is fetched through game() at each use and may be null, so the waiting conditions
 * test it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/autoplay/autoplay_bot.h"
#include "content/riders/ghost_rider.h"
#include "content/scenes/daily_challenge_card.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_kit.h"
#include "game/controls/control_settings.h"
#include "game/frontend/xp_unlock_manager.h"
#include "game/gameflow/number_format.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/replay/challenge_session.h"
#include "game/replay/daily_challenge.h"
#include "game/replay/replay_director.h"
#include "game/replay/run_replays.h"
#include "tests/content/scenes/scenes_fixture.h"

namespace hp::test {

namespace {

using namespace std::chrono;

class ReplayFlow : public GameScenesTest {
 protected:
  // The store goes in before the scenes are registered. The test keeps its own pointer to compare
  // with Prefs::store() and to count writes.
  ReplayFlow() {
    save = std::make_shared<MemoryPrefsStore>();
    world->get<PrefsService>().setStore(save);
    registerScenes();
  }

  XPGameManager* game() { return XPGameManager::instance.get(); }
  RunReplays& replays() { return world->get<RunReplays>(); }
  ReplayDirector& director() { return world->get<ReplayDirector>(); }

  /// The bot rides from the game scene's start until the run is over; false if it never ends.
  bool rideOneRun(std::uint64_t seed = 3) {
    bot = content::makeAutoplayBot(seed);
    world->get<InputSystem>().addSource(bot);
    // The level is loaded only when it is not already the active scene, so a run in progress is
    // not restarted.
    if (activeScene() != "BuildLevel1") {
      // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
      // void.
      EXPECT_TRUE(world->sceneManager().loadSceneImmediately("BuildLevel1"));
    }
    // At 60 frames per second, 20000 frames are about 333 seconds, the cap for a run that never
    // ends.
    const bool over = runUntil([this] { return game() && game()->runIsOver(); }, 20000);
    // Taken out even when the limit was hit, so the bot presses nothing on the panel or in the
    // next run.
    world->get<InputSystem>().removeSource(*bot);
    return over;
  }

  // Tests the condition before each frame, so one that already holds costs no frame, and once more
  // after the last, so a state reached on frame `limit` still counts.
  template <class Done>
  bool runUntil(Done done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }

  // The panel shows after an ordinary run too: isReplay tells the two apart, and playing() must be
  // false so that the recording has stopped.
  bool replayPanelShown() {
    return game() && game()->isReplay && !director().playing() && UiKit::isShown("Win", "WinMenu");
  }

  std::shared_ptr<MemoryPrefsStore> save;
  std::shared_ptr<InputSource> bot;
};

TEST_F(ReplayFlow, AReplayEndsAsTheRunDidAndWritesNothingToTheSave) {
  ASSERT_TRUE(rideOneRun());
  const auto run = replays().lastRun();
  ASSERT_TRUE(run);
  EXPECT_EQ(run->results.score, game()->score);
  EXPECT_EQ(run->results.height, game()->bestHeightGame);
  EXPECT_GT(run->results.crashFrame, 0);
  EXPECT_GE(run->results.lastTakeoffFrame, 0);
  ASSERT_TRUE(runUntil([this] { return UiKit::isShown("Win", "WinMenu"); }, 600));
  // Taken once the panel is up, so writes made while the run ends belong to the baseline and only
  // later ones fail the test.
  const std::uint64_t writes = save->writeCount();
  const std::vector<PrefsEntry> before = save->entries();

  ASSERT_TRUE(game()->canWatchReplay());
  game()->WatchReplay();
  frame();
  ASSERT_TRUE(game() && game()->isReplay);
  EXPECT_TRUE(director().playing());
  EXPECT_NE(&Prefs::store(), save.get()) << "a replay rides a copy of the save";
  ASSERT_TRUE(runUntil([this] { return replayPanelShown(); }, 20000));
  EXPECT_TRUE(director().matched());
  EXPECT_EQ(game()->score, run->results.score);
  EXPECT_EQ(game()->bestHeightGame, run->results.height);
  EXPECT_EQ(world->findObject("WinTitle", true)->getComponent<Text>()->text(), "REPLAY OVER");
  // The replay wrote nothing to the save; its panel is the player's again (a video's coins).
  EXPECT_EQ(save->writeCount(), writes);
  EXPECT_EQ(save->entries().size(), before.size());
  EXPECT_EQ(&Prefs::store(), save.get());

  game()->RideAgain();
  frames(3);
  EXPECT_FALSE(game()->isReplay);
  EXPECT_FALSE(director().watching());
}

// The controls are the recording's own: a run ridden at half speed replays at half speed after
// the player has gone back to full speed.
TEST_F(ReplayFlow, AReplayRidesTheControlsItWasRecordedWith) {
  Prefs::setInt("AAA_Tutorial", 0);
  world->get<ControlSettings>().setGameSpeed(50);
  ASSERT_TRUE(rideOneRun(4));
  const auto run = replays().lastRun();
  EXPECT_EQ(Time::timeScale(), 0.5f);
  // Changed between recording and replay: a replay that took the player's current setting would
  // run at 1.0 instead of 0.5.
  world->get<ControlSettings>().setGameSpeed(100);
  game()->WatchReplay();
  // At a time scale of 0.5 each frame moves the scene half as far, hence twice the 20000 frames
  // allowed at full speed.
  ASSERT_TRUE(runUntil([this] { return replayPanelShown(); }, 40000));
  EXPECT_TRUE(director().matched());
  EXPECT_EQ(game()->score, run->results.score);
  game()->RideAgain();
  frames(3);
  EXPECT_EQ(Time::timeScale(), 1.0f) << "after the replay the save's full speed rides again";
}

TEST_F(ReplayFlow, APressSkipsToThePanelWithTheRecordedResults) {
  ASSERT_TRUE(rideOneRun());
  const auto run = replays().lastRun();
  game()->WatchReplay();
  // 120 frames are two seconds; the assertion that follows makes sure the press interrupts a
  // replay still under way.
  frames(120);
  ASSERT_TRUE(director().playing());
  Input::system().pressPadButton(PadButton::West);  // the player's own: held back, and it skips
  frames(2);
  EXPECT_FALSE(director().playing());
  EXPECT_TRUE(UiKit::isShown("Win", "WinMenu"));
  // The replay was cut short, so the full score here has to come from the recorded results, not
  // from what was ridden on screen.
  EXPECT_EQ(game()->score, run->results.score);
  EXPECT_EQ(world->findObject("GameOverScoreText", true)->getComponent<Text>()->text(),
            NumberFormat::grouped(run->results.score));
  EXPECT_EQ(Time::timeScale(), 0.0f) << "the scene holds still behind the panel";
  EXPECT_FALSE(Input::system().getPadButton(PadButton::West)) << "the skipping press played no part in the replay";
}

TEST_F(ReplayFlow, TheGhostRidesTheBestRunsPosesFrameForFrameAndItsScoreShows) {
  ASSERT_TRUE(rideOneRun());
  const auto best = replays().library().best("City");
  ASSERT_TRUE(best);
  ASSERT_FALSE(best->poses.empty());
  // The bot left when the first run ended, so it does not steer this one while the ghost follows
  // the recorded poses.
  game()->RideAgain();
  frames(2);
  ASSERT_EQ(replays().ghost(), best);
  auto* ghost = world->findObjectOfType<content::GhostRider>();
  ASSERT_TRUE(ghost);
  // Samples every 97th frame below the last pose, up to 700: a long run is checked at 0, 97 and so
  // on to 679, one of 500 poses at 0 to 485.
  const std::size_t last = std::min<std::size_t>(best->poses.size() - 1, 700);
  for (std::size_t shown = 0; shown < last; shown += 97) {
    ASSERT_TRUE(runUntil([&] { return replays().runFrame() >= std::int64_t(shown); }, 1000));
    ASSERT_EQ(ghost->shownFrame(), replays().runFrame());
    // Indexed by the frame the ghost shows, since the run may already be past `shown` when the
    // wait returns.
    const RiderPose& pose = best->poses[std::size_t(ghost->shownFrame())];
    EXPECT_EQ(ghost->transform().position(), pose.position + Vec3(content::GhostRider::kBeside, 0, 0));
    // The same turn (the transform keeps its rotation normalised).
    EXPECT_NEAR(std::fabs(glm::dot(ghost->transform().rotation(), glm::normalize(pose.rotation))), 1.0f, 1e-6f);
    const std::int32_t ghostScore = best->scoreAt(ghost->shownFrame());
    EXPECT_EQ(world->findObject("GhostScoreText", true)->getComponent<Text>()->text(),
              "GHOST: " + (ghostScore > 0 ? NumberFormat::grouped(ghostScore) : std::string("0")));
  }
  EXPECT_TRUE(ghost->model && ghost->model->activeSelf());
}

TEST_F(ReplayFlow, WithTheGhostSwitchedOffNoGhostRides) {
  ASSERT_TRUE(rideOneRun());
  // The run just ridden is recorded, and the test above gets a ghost from the same steps, so it is
  // this switch that keeps it away.
  Prefs::setInt("AAA_Ghost", 0);
  game()->RideAgain();
  frames(3);
  EXPECT_FALSE(replays().ghost());
  EXPECT_FALSE(world->findObject("GhostScore", false));
}

TEST_F(ReplayFlow, AChallengeRidesItsOwnChoicesGoesOnItsDayAndLeavesThePlayersOwn) {
  Clock::setSource(std::make_shared<ManualClock>(sys_days(2024y / May / 1) + 12h));
  Prefs::setString("AAA_Players_SelectedMenuItem", "Dom");
  Prefs::setString("AAA_Places_SelectedMenuItem", "City");
  const DailyChallenge challenge = dailyChallengeFor(2024y / May / 1, content::challengePool());
  // Begun before the ride, so the level is built from the challenge's place and not from the
  // choice stored above.
  world->get<ChallengeSession>().begin(challenge);
  ASSERT_TRUE(rideOneRun(5));
  EXPECT_EQ(game()->builtLevel, challenge.place);
  // Checked both ways: a trick of the challenge counts as unlocked though the test bought none,
  // and one outside it stays locked.
  for (const TrickRow& trick : trickTable()) {
    if (trick.unlockKey.empty()) continue;
    const bool allowed =
        std::find(challenge.tricks.begin(), challenge.tricks.end(), trick.id) != challenge.tricks.end();
    EXPECT_EQ(game()->unlocks->CheckIfUnlocked(std::string(trick.unlockKey)), allowed) << trick.unlockKey;
  }
  EXPECT_EQ(replays().lastRun()->header.challenge, "2024-05-01");
  EXPECT_EQ(replays().lastRun()->header.rider, challenge.rider);
  EXPECT_EQ(replays().library().dailyRuns("2024-05-01").size(), 1u);
  EXPECT_FALSE(replays().library().best(challenge.place)) << "a challenge run is no place's best";
  game()->MainMenu();
  // One choice is read from the store itself and one through Prefs, covering both what is saved
  // and what the game now sees.
  EXPECT_EQ(save->getString("AAA_Players_SelectedMenuItem"), "Dom");
  EXPECT_EQ(Prefs::getString("AAA_Places_SelectedMenuItem"), "City");
  EXPECT_FALSE(world->get<ChallengeSession>().active());
}

}  // namespace

}  // namespace hp::test
