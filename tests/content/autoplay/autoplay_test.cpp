#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "content/autoplay/autoplay_bot.h"
#include "content/places/place_registry.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/services/web_address.h"
#include "engine/ui/ui_kit.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/menukit/aaa_menu.h"
#include "game/monetisation/xp_time_nagging.h"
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
  /// game-over panel came up (a replay's panel earns nothing and is not one).
  std::vector<RunResult> play(std::uint64_t seed, int frames, const std::string& place = "City") {
    spent = 0;
    purchases.clear();
    const auto counting = QuorvelStudio::AAAMenu::balanceMoved.subscribe([this](std::int64_t delta) {
      if (delta < 0) spent -= delta;
    });
    registerScenes();
    // Links "open" as in every headless run: checked and logged.
    world->setUrlOpener(std::make_shared<LoggingUrlOpener>());
    Prefs::setString("AAA_Places_SelectedMenuItem", place);
    world->get<InputSystem>().addSource(content::makeAutoplayBot(seed));
    EXPECT_TRUE(content::startGame(*world));
    std::vector<RunResult> runs;
    bool shown = false;
    for (int i = 0; i < frames; ++i) {
      frame();
      const XPGameManager* game = XPGameManager::instance.get();
      const bool over = game && !game->isReplay && !game->isPlaying && UiKit::isShown("Win", "WinMenu");
      if (over && !shown) runs.push_back({game->score, game->tricksThisGame, game->coinsThisGame});
      shown = over;
    }
    QuorvelStudio::AAAMenu::balanceMoved.unsubscribe(counting);
    for (const PrefsEntry& entry : Prefs::store().entries()) {
      if (entry.key.rfind("AAA_", 0) == 0 && std::holds_alternative<std::int32_t>(entry.value) &&
          std::get<std::int32_t>(entry.value) == 1 && entry.key.find('_', 4) == std::string::npos) {
        purchases.push_back(entry.key.substr(4));
      }
    }
    return runs;
  }

  /// Coins every run banked ("Run over: ... points, N coins", also for a run whose panel the
  /// play ended too soon to see), every rewarded video paid (the home panel's free coins, a
  /// doubled prize) and every prize ("Prize paid N coins for ...").
  std::int64_t coinsGranted() const {
    std::int64_t granted = 0;
    for (const std::string& line : log.texts(LogLevel::Log)) {
      int points = 0, coins = 0;
      if (std::sscanf(line.c_str(), "Run over: %d points, %d coins", &points, &coins) == 2 ||
          std::sscanf(line.c_str(), "Rewarded video paid %d coins for", &coins) == 1 ||
          std::sscanf(line.c_str(), "Prize paid %d coins for", &coins) == 1) {
        granted += coins;
      }
    }
    return granted;
  }

  std::int64_t spent = 0;
  /// Bought flags in the store after the play (settings flags of 1 included).
  std::vector<std::string> purchases;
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
  EXPECT_GE(coinsGranted(), coins);
  EXPECT_EQ(ConfigurationDirector::Player::Money(), coinsGranted() - spent);
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
  // Restarts included: every game scene comes up as the first did.
  EXPECT_EQ(log.texts(LogLevel::Warning), std::vector<std::string>{});
}

TEST_F(AutoplayRuns, WithCoinsInTheBankTheBotShopsInTheMenuAndRidesWhatItBought) {
  Prefs::setInt("AAA_Tutorial", 0);
  Prefs::setInt("AAA_currency", 2000);
  const std::vector<RunResult> runs = play(3, 6000);
  ASSERT_GE(runs.size(), 1u) << "the bot left the menu for a run";
  EXPECT_GT(spent, 0);
  EXPECT_EQ(ConfigurationDirector::Player::Money(), 2000 + coinsGranted() - spent);
  const auto owned = [&](const std::string& name) {
    return std::find(purchases.begin(), purchases.end(), name) != purchases.end();
  };
  EXPECT_TRUE(owned("Horizontal")) << "the cheapest trick is the first thing it buys";
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(AutoplayRuns, TheBotCollectsPrizesAndSharesAndEveryCoinIsCounted) {
  // Half a minute between prizes and a wall clock that moves with the frames, so a few come by.
  XPTimeNagging::minPrizeTimeInSeconds = 30;
  world->setClock(std::make_shared<FrameClock>(*parseIsoTime("2024-03-31T12:00:00Z"), world->time()));
  Prefs::setInt("AAA_Tutorial", 0);
  play(11, 60 * 60 * 4);
  XPTimeNagging::resetForTesting();
  std::printf("free prizes %d, doubled %d, loading prizes %d\n", log.count("coins for FreePrize"),
              log.count("coins for PrizeDoubleButton"), log.count("coins for LoadingPrize"));
  EXPECT_GE(log.count("coins for FreePrize") + log.count("coins for PrizeDoubleButton"), 1);
  EXPECT_GE(log.count("coins for LoadingPrize"), 1);
  EXPECT_EQ(log.count("Prize paid 500 coins for Share"), 1) << "shared once, and only once";
  EXPECT_GE(log.count("High scores: "), 1) << "it looked at the best runs";
  EXPECT_EQ(ConfigurationDirector::Player::Money(), coinsGranted() - spent);
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(AutoplayRuns, TheBotCrashesNowAndThenOnEveryPlace) {
  for (const content::Place& place : content::allPlaces()) {
    SCOPED_TRACE(place.level.levelName);
    world = std::make_unique<World>(3);
    const std::vector<RunResult> runs = play(3, 60 * 120, place.level.levelName);
    std::printf("%s: %zu runs in two minutes\n", place.level.levelName.c_str(), runs.size());
    EXPECT_GE(runs.size(), 2u) << "attract mode and the soaks see this place's game over";
    EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
  }
}

}  // namespace

}  // namespace hp::test
