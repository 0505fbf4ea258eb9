#include <gtest/gtest.h>

#include <vector>

#include "content/autoplay/autoplay_bot.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_kit.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/persistence/configuration_director.h"
#include "tests/content/scenes/scenes_fixture.h"

namespace hp::test {

namespace {

struct RunResult {
  int score;
  int landings;
  int coins;
};

class AutoplayRuns : public GameScenesTest {
 protected:
  /// Plays `frames` frames from the game's start with the bot; the results of every run whose
  /// game-over panel came up.
  std::vector<RunResult> play(std::uint64_t seed, int frames) {
    registerScenes();
    world->get<InputSystem>().addSource(content::makeAutoplayBot(seed));
    EXPECT_TRUE(content::startGame(*world));
    std::vector<RunResult> runs;
    bool shown = false;
    for (int i = 0; i < frames; ++i) {
      frame();
      const XPGameManager* game = XPGameManager::instance.get();
      const bool over = game && !game->isPlaying && UiKit::isShown("Win", "WinMenu");
      if (over && !shown) runs.push_back({game->score, game->tricksThisGame, game->coinsThisGame});
      shown = over;
    }
    return runs;
  }
};

TEST_F(AutoplayRuns, BotRidesRunsToTheEndAndTheirCoinsReachTheBalance) {
  const std::vector<RunResult> runs = play(7, 9000);
  ASSERT_GE(runs.size(), 2u);
  int coins = 0;
  int scored = 0;
  for (const RunResult& run : runs) {
    coins += run.coins;
    EXPECT_EQ(run.coins, XPGameManager::coinsForScore(run.score));
    if (run.score > 0 && run.landings > 0) ++scored;
  }
  EXPECT_GE(scored, 1);
  EXPECT_EQ(ConfigurationDirector::Player::Money(), coins);
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
  // Restarts included: every game scene comes up as the first did.
  EXPECT_EQ(log.texts(LogLevel::Warning), std::vector<std::string>{});
}

}  // namespace

}  // namespace hp::test
