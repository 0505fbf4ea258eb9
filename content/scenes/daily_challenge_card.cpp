/*
 * Draws the day's challenge as a home panel card and starts either a ride or a replay from it. The
 * challenge is picked once, from the pool of places and scooters, when the card is built. Its date
 * then selects the stored runs, which decide the score line and whether the watch button exists.
 * Both buttons hand their choice to a world service before they change scene, because the next
 * scene is built from it.
 */
#include "content/scenes/daily_challenge_card.h"

#include "content/menu/economy.h"
#include "content/menu/main_menu.h"
#include "content/menu/menu_ui.h"
#include "content/places/place_registry.h"
#include "content/scenes/game_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/gameflow/number_format.h"
#include "game/persistence/preference_keys.h"
#include "game/persistence/xp_settings.h"
#include "game/replay/challenge_session.h"
#include "game/replay/daily_challenge.h"
#include "game/replay/replay_director.h"
#include "game/replay/run_replays.h"

namespace hp::content {

using namespace ui;

// The order of places and scooters follows the source lists.
ChallengePool challengePool() {
  ChallengePool pool;
  for (const XPLevels& level : placeLevels()) pool.places.push_back(level.levelName);
  // A challenge's scooter starts where a new one does, at the bottom of its upgrade rows.
  ScooterStart start;
  // An attribute without a matching row keeps the default from ScooterStart. The minimums found
  // here are shared by every scooter, since only the name changes in the loop below.
  for (const economy::Upgrade& upgrade : economy::scooterUpgrades()) {
    if (upgrade.attribute == prefkeys::kScooterAgility) start.agility = upgrade.minimum;
    if (upgrade.attribute == prefkeys::kScooterSpeed) start.speed = upgrade.minimum;
  }
  for (const economy::Price& scooter : economy::scooters()) {
    start.name = std::string(scooter.name);
    pool.scooters.push_back(start);
  }
  return pool;
}

GameObject& buildDailyChallengeCard(menu::MainMenuParts& parts) {
  Scene& scene = *parts.scene;
  World& world = scene.world();
  const DailyChallenge today = todaysChallenge(challengePool());
  RunReplays& replays = world.get<RunReplays>();
  const std::vector<DailyRun> runs = replays.library().dailyRuns(today.date);
  const auto best = replays.library().dailyBest(today.date);

  GameObject& card = menu::addHomeWidget(parts, "DailyChallenge", 196);
  paint(card, menu::palette::kCard, 0.88f, 16).raycastTarget = false;
  Transform& c = card.transform();
  label(box(scene, "DailyChallengeTitle", c, {0, 0}, {0, 0}, {18, 10}, {330, 26}), "DAILY CHALLENGE  " + today.date, 18,
        TextAlignment::MiddleLeft, colors::kMuted, true);
  label(box(scene, "DailyChallengeRide", c, {0, 0}, {0, 0}, {18, 38}, {330, 28}),
        today.place + ": " + today.rider + " on " + today.scooter.name, 21, TextAlignment::MiddleLeft, colors::kText,
        true);
  std::string tricks = "Flip";
  for (Trick trick : today.tricks) tricks += ", " + trickDisplayName(trick);
  label(box(scene, "DailyChallengeTricks", c, {0, 0}, {0, 0}, {18, 66}, {330, 24}), tricks, 16,
        TextAlignment::MiddleLeft, colors::kMuted);
  // Testing for an empty list first keeps front() valid. The score shown is that of the first run,
  // so this line relies on dailyRuns putting the best one first. The ghost note depends on best
  // alone, so a score can appear without it.
  const std::string bestText =
      runs.empty() ? std::string("No run yet today")
                   : "Best today: " + NumberFormat::grouped(runs.front().score) + (best ? "  (ghost on)" : "");
  label(box(scene, "DailyChallengeBest", c, {0, 0}, {0, 0}, {18, 92}, {330, 28}), bestText, 19,
        TextAlignment::MiddleLeft, colors::kAccent, true);

  World* w = &world;
  // Captures the challenge by value, so the ride matches what the card shows even if the date
  // changes while the menu is open.
  button(scene, "ChallengeButton", c, {0, 1}, {0, 1}, {18, -16}, {158, 56}, "RIDE IT", menu::palette::kNext,
         [w, today] {
           // The challenge's choices lie over the save from here until the run is left.
           w->get<ChallengeSession>().begin(today);
           Time::setTimeScale(1.0f);
           // Tells the loader which scene comes after it; it has to be set before the loader is
           // requested.
           XPSettings::CurrentLevelToLoad = kGameScene;
           w->sceneManager().loadSceneAsync(kLoaderScene);
         });
  if (best) {
    button(scene, "WatchChallengeBestButton", c, {1, 1}, {1, 1}, {-18, -16}, {158, 56}, "WATCH BEST", 0x8a3fd1,
           [w, best] {
             // The replay must be chosen before the load, because buildGameScene asks the director
             // for its record while building. This path goes straight to the game scene, without
             // the loader.
             w->get<ReplayDirector>().watch(best, kGameScene);
             w->sceneManager().loadScene(kGameScene);
           });
  }
  return card;
}

}  // namespace hp::content
