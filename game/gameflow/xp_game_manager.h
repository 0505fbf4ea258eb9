#pragma once
// One run of the game: builds the chosen place, resets the run's counters, pauses, ends the
// run on a crash, turns the score into coins, reports it and leaves for a restart or the menu.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/records.h"

namespace hp {

class Camera;
class GameObject;
class ScooterController;
class XPUnlockManager;

class XPGameManager : public Component {
 public:
  static inline Ref<XPGameManager> instance;

  /// Every place this game scene can build.
  std::vector<XPLevels> levels;
  /// Built when the stored place is none of `levels` (with a warning): the first launch's choice.
  std::string defaultLevel{prefkeys::kFirstPlace};
  /// Used only for its looping ride sound `skateLoop`.
  Ref<ScooterController> scooterController;
  /// Time scale of an unpaused run, before the player's game speed.
  float timeScale = 1.0f;
  /// The player's game speed (1 full, down to 0.5), taken at the start and at every resume.
  float gameSpeed = 1.0f;
  /// Some of this run went by at a reduced game speed: its score goes on the board as assisted.
  bool assisted = false;
  std::int32_t score = 0;
  std::int32_t tricksThisGame = 0;
  std::int32_t coinsThisGame = 0;
  float bestHeightGame = 0.0f;
  bool isPaused = false;
  bool isPlaying = false;
  /// The scene opens on the game over: the first frame starts the run and ends it at once.
  bool doGameOverOnStart = false;
  /// Touch build: on-screen trick buttons.
  bool isMobile = false;
  Ref<GameObject> tutorial;
  Ref<Camera> mainCam;
  Ref<XPUnlockManager> unlocks;
  /// This scene plays a recorded run again: its run grants, reports and stores nothing.
  bool isReplay = false;
  /// The place the run rides (the stored choice, or the fallback built instead of it).
  std::string builtLevel;
  /// The run that just ended beat every score on its board before it.
  bool newBestScore = false;

  void StartGame();
  /// Ends a playing run once: books its coins and score at once, then starts the game-over
  /// routine, whose panel shows them three seconds later.
  void EndGame();
  /// The rider reached `height`; the run's best height only ever grows.
  void ReachedHeight(float height);
  void TogglePause();
  void setLevel();
  void SetInGameQuality();
  void EndTutorialAndStartGame();
  void postGameCenter();
  /// The panel's Restart: through the scene-change button, the loading scene and the ad pass.
  void restartGame();
  /// Rides again at once: reloads this game scene directly, without the loading scenes or an
  /// advertisement, so the next run is under way within a few frames (R, a pad's start or south).
  void RideAgain();
  void MainMenu();
  /// The run has ended in a crash; its game over is under way or shown.
  bool runIsOver() const { return runOver_; }
  Routine iGameOver();

  /// The time scale the run plays at: `timeScale` times the game speed.
  float runTimeScale() const { return timeScale * gameSpeed; }
  /// The game-over panel's WATCH REPLAY: plays the run that just ended again (on a replay's
  /// panel, the same replay).
  void WatchReplay();
  bool canWatchReplay() const;
  /// A replay skipped by the player: the scene holds still and the panel shows the results.
  void EndReplayNow();

  /// Coins a run's score earns: one per `XPSettings::ScoreToCoinsDivide` points, at most 50.
  static std::int32_t coinsForScore(std::int32_t score);
  /// Start of the line logged when a run's coins are booked: "Run over: 4210 points, 28 coins".
  static constexpr const char* kRunBookedLog = "Run over: ";
  /// The board every run's score is reported to, and the details each report carries.
  static constexpr const char* kScoreBoard = "scoreboard";
  static constexpr const char* kPlaceDetail = "place";
  static constexpr const char* kRiderDetail = "rider";

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  /// Stores the run's coins and reports its score, the moment the run ends.
  void bookRun();
  /// The board this run's score goes to: "scoreboard", or the daily challenge's own.
  std::string boardOfRun() const;
  /// The first way out of the run wins; a second request in the same scene (R and the Restart
  /// button in one frame, say) is logged and ignored.
  bool beginLeaving(const char* how);

  void showGameOverPanel();

  bool runOver_ = false;
  bool leaving_ = false;
  /// Takes the player's game speed and sets the run's time scale from it.
  void applyGameSpeed();
  bool panelShown_ = false;
};

}  // namespace hp
