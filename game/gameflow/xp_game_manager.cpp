#include "game/gameflow/xp_game_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/scene_render_settings.h"
#include "engine/services/services.h"
#include "engine/ui/ui_kit.h"
#include "game/controls/control_settings.h"
#include "game/frontend/xp_button_load_scene.h"
#include "game/frontend/xp_player_manager.h"
#include "game/gameflow/game_over_feedbacks.h"
#include "game/gameflow/ride_loop_sound.h"
#include "game/gameflow/xp_cam_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/menukit/aaa_menu.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/xp_settings.h"
#include "game/persistence/xp_user_settings.h"
#include "game/replay/challenge_session.h"
#include "game/replay/replay_director.h"
#include "game/replay/run_record.h"
#include "game/replay/run_replays.h"

namespace hp {

using QuorvelStudio::AAAMenu;
using QuorvelStudio::AAASettings;
using QuorvelStudio::SettingsEnum;

std::int32_t XPGameManager::coinsForScore(std::int32_t score) {
  const std::int32_t divisor = XPSettings::ScoreToCoinsDivide;
  if (divisor <= 0) {
    Debug::error("Score to coins divisor is " + std::to_string(divisor) + "; the run earns no coins");
    return 0;
  }
  return std::min(score / divisor, 50);
}

void XPGameManager::awake() {
  if (instance && instance.get() != this) {
    destroy(gameObject());
  } else {
    instance = this;
  }
  // Low graphics ride at 30 frames per second, as the player chose in the settings.
  Time::setTargetFrameRate(XPUserSettings::storedFrameRate());
  isReplay = gameObject().world().get<ReplayDirector>().watching();
  if (tutorial) tutorial->setActive(AAASettings::tutorial);
}

void XPGameManager::onDestroy() {
  // Left before its end: a run that never finished is not kept.
  if (!runOver_ && !isReplay && instance.get() == this) gameObject().world().get<RunReplays>().runLeft();
}

void XPGameManager::start() {
  setRideLoopPlaying(scooterController, false);
  Debug::log("Game man started");
  StartGame();
  // A scene that opens on the game over still builds its place and resets the counters, then
  // ends the run at once; it is not started again under the game-over screen.
  if (doGameOverOnStart) EndGame();
}

void XPGameManager::StartGame() {
  setRideLoopPlaying(scooterController, true);
  // Reset before the place is built: building it shows the starting height, which is already a
  // height this run reached.
  score = 0;
  tricksThisGame = 0;
  coinsThisGame = 0;
  bestHeightGame = 0.0f;
  assisted = false;
  applyGameSpeed();
  setLevel();
  isPlaying = true;
  if (XPUIMan* hud = XPUIMan::instance.get()) {
    hud->UpdateScore(0);
  } else {
    Debug::warning("No heads-up display to show the score");
  }
  gameObject().world().get<RunReplays>().runStarted(*this);
}

void XPGameManager::setLevel() {
  SetInGameQuality();
  std::string selected = AAAMenu::GetSelectedLevel();
  const auto builds = [&](const std::string& name) {
    return std::any_of(levels.begin(), levels.end(), [&](const XPLevels& level) { return level.levelName == name; });
  };
  // A place this game does not have would leave the rider in empty sky for ever.
  if (levels.empty()) {
    Debug::error(gameObject().name() + ": no places to build; \"" + selected + "\" cannot be ridden");
    return;
  }
  if (!builds(selected)) {
    const std::string fallback = builds(defaultLevel) ? defaultLevel : levels.front().levelName;
    Debug::warning("No place named \"" + selected + "\"; building " + fallback);
    selected = fallback;
  }
  builtLevel = selected;
  for (XPLevels& level : levels) {
    if (level.levelName != selected) continue;
    GameObject& built = instantiate(level.levelTemplate);
    level.levelInstance = &built;
    built.setActive(true);
    if (XPCamManager* cam = XPCamManager::instance.get()) {
      cam->theIn = level.camIn;
      cam->theOut = level.camOut;
    } else {
      Debug::warning("No camera zoom manager to take the zoom of " + level.levelName);
    }
  }
}

void XPGameManager::SetInGameQuality() {
  if (mainCam) {
    CameraRenderSettings& settings = mainCam->renderSettings();
    const bool high = AAASettings::quality;
    settings.shadows = high;
    settings.postProcessing = high;
    settings.antiAliasing = high ? AntiAliasing::FXAA : AntiAliasing::None;
  } else {
    Debug::warning(gameObject().name() + ": no main camera to apply the quality setting to");
  }
  SceneRenderSettings::current().fog.enabled = false;
}

void XPGameManager::TogglePause() {
  Debug::log("toggle pause");
  if (isPaused) {
    setRideLoopPlaying(scooterController, true);
    // The speed may have been changed in the settings while paused.
    applyGameSpeed();
    isPaused = false;
  } else {
    setRideLoopPlaying(scooterController, false);
    Time::setTimeScale(0.0f);
    isPaused = true;
  }
}

void XPGameManager::applyGameSpeed() {
  gameSpeed = controls().timeScale();
  if (gameSpeed < 1.0f) {
    if (!assisted) Debug::log("Run assisted: game speed " + std::to_string(controls().gameSpeed()) + " %");
    assisted = true;
  }
  Time::setTimeScale(runTimeScale());
}

void XPGameManager::EndGame() {
  if (isPlaying) {
    runOver_ = true;
    RunReplays& replays = gameObject().world().get<RunReplays>();
    replays.runCrashed();
    if (isReplay) {
      // A replay's run books nothing: its panel shows what the run earned when it was ridden.
      coinsThisGame = coinsForScore(score);
    } else {
      // Booked now, not when the panel comes up: a player who leaves or rides again during the
      // wait keeps the run's coins and its leaderboard entry, and its replay.
      bookRun();
      replays.runOver(*this);
    }
    startRoutine(iGameOver());
  }
  isPlaying = false;
}

void XPGameManager::ReachedHeight(float height) { bestHeightGame = std::max(bestHeightGame, height); }

void XPGameManager::bookRun() {
  coinsThisGame = coinsForScore(score);
  Debug::log(std::string(kRunBookedLog) + std::to_string(score) + " points, " + std::to_string(coinsThisGame) +
             " coins");
  // Measured against the board before this run joins it.
  const std::vector<LeaderboardEntry> best = Services::gameServices().topScores(boardOfRun(), 1);
  newBestScore = score > 0 && (best.empty() || score > best.front().score);
  if (newBestScore) Debug::log("A new best score: " + std::to_string(score));
  postGameCenter();
  AAAMenu::AddCurrency(coinsThisGame);
}

Routine XPGameManager::iGameOver() {
  setRideLoopPlaying(scooterController, false);
  co_await wait(3.0);
  if (panelShown_) co_return;  // a skipped replay showed it already
  if (isReplay) {
    gameObject().world().get<ReplayDirector>().replayOver(score, bestHeightGame);
  } else {
    Debug::log("Game Over");
  }
  showGameOverPanel();
  XPUIMan* hud = XPUIMan::instance.get();
  if (hud) {
    hud->DoGameOver();
  } else {
    Debug::warning("No heads-up display to show the game over on");
  }
  if (GameObject* feedbacks = gameObject().world().findObject("GameOverFeedbacks")) {
    if (!playFeedbackOn(*feedbacks)) Debug::warning("GameOverFeedbacks carries no feedback player to play");
  }
}

void XPGameManager::showGameOverPanel() {
  panelShown_ = true;
  UiKit::show("Win", "WinMenu");
  XPUIMan* hud = XPUIMan::instance.get();
  if (hud && hud->gameOverEffects) hud->gameOverEffects->setActive(true);
}

void XPGameManager::EndReplayNow() {
  if (!isReplay || panelShown_) return;
  // The scene holds still behind the panel, which shows how the recorded run ended.
  if (const RunRecord* record = gameObject().world().get<ReplayDirector>().record()) {
    score = record->results.score;
    tricksThisGame = record->results.tricks;
    bestHeightGame = record->results.height;
  }
  coinsThisGame = coinsForScore(score);
  runOver_ = true;
  isPlaying = false;
  setRideLoopPlaying(scooterController, false);
  Time::setTimeScale(0.0f);
  showGameOverPanel();
  if (XPUIMan* hud = XPUIMan::instance.get()) hud->ShowResultsNow();
}

bool XPGameManager::canWatchReplay() const {
  if (!runOver_ || leaving_) return false;
  World& world = gameObject().world();
  if (isReplay) return world.get<ReplayDirector>().record() != nullptr;
  return world.get<RunReplays>().lastRun() != nullptr;
}

void XPGameManager::WatchReplay() {
  if (!canWatchReplay()) {
    Debug::warning("No run to watch again");
    return;
  }
  if (!beginLeaving("watch replay")) return;
  World& world = gameObject().world();
  ReplayDirector& director = world.get<ReplayDirector>();
  std::shared_ptr<const RunRecord> run = isReplay ? director.shared() : world.get<RunReplays>().lastRun();
  Debug::log("Watching the replay");
  if (XPUIMan* hud = XPUIMan::instance.get()) hud->killFeedbacks();
  const std::string scene = gameObject().scene().name();
  director.watch(std::move(run), scene);
  world.sceneManager().loadScene(scene);
}

std::string XPGameManager::boardOfRun() const {
  // A daily challenge's runs go on the day's board of their own.
  const std::string& challenge = gameObject().world().get<RunReplays>().challengeOfRun();
  return challenge.empty() ? std::string(kScoreBoard) : "daily-" + challenge;
}

void XPGameManager::postGameCenter() {
  // A slower run earns the same coins, and the board says it was assisted. Each score says where
  // it was made and by whom, for the table of the best runs.
  std::string rider = AAAMenu::GetNameOfSelectedMenuScreenItem(std::string(prefkeys::kPlayersMenu));
  if (const XPPlayerManager* players = XPPlayerManager::instance.get(); players && players->currentPlayer) {
    rider = players->currentPlayer->name;
  }
  ScoreNote note{assisted, {{kPlaceDetail, builtLevel}, {kRiderDetail, rider}}};
  Services::gameServices().reportScore(static_cast<std::int64_t>(score), boardOfRun(), note);
}

bool XPGameManager::beginLeaving(const char* how) {
  if (leaving_) {
    Debug::log(std::string("Already leaving the run; ") + how + " ignored");
    return false;
  }
  leaving_ = true;
  return true;
}

void XPGameManager::restartGame() {
  auto* loader = gameObject().getComponent<XPButtonLoadScene>();
  if (!loader) {
    Debug::error(gameObject().name() + ": no scene-change button on the game manager's object to restart with");
    return;
  }
  if (!beginLeaving("restart")) return;
  loader->onPress();
}

void XPGameManager::RideAgain() {
  if (!beginLeaving("ride again")) return;
  const std::string scene = gameObject().scene().name();
  Debug::log("Riding again: reloading " + scene);
  if (XPUIMan* hud = XPUIMan::instance.get()) hud->killFeedbacks();
  Time::setTimeScale(1.0f);
  XPSettings::CurrentLevelToLoad = scene;
  Scenes::loadScene(scene);
}

void XPGameManager::MainMenu() {
  if (!beginLeaving("main menu")) return;
  if (XPUIMan* hud = XPUIMan::instance.get()) hud->killFeedbacks();
  // A replay gives the save back first: the challenge's choices lie over the save itself.
  World& world = gameObject().world();
  world.get<ReplayDirector>().stopWatching();
  world.get<ChallengeSession>().end();
  Time::setTimeScale(1.0f);
  XPSettings::CurrentLevelToLoad = "MainMenu";
  Scenes::loadSceneAsync("Ads");
}

void XPGameManager::EndTutorialAndStartGame() { AAASettings::UpdateSettings(SettingsEnum::TUTORIAL, 0); }

}  // namespace hp
