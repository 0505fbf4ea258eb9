/*
 * Ties the stages of a run to the recorder, the replay library and the ghost. runStarted builds a
 * header from the preferences, the scene's seed and any challenge, begins a recording and picks
 * the ghost; runOver finishes the recording and offers it to the library. While a replay is being
 * watched, no recording begins and a crash goes to the director instead. configure has to come
 * before the first run, which takes its version and ghost from library_.
 */
#include "game/replay/run_replays.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/persistence/ghost_setting.h"
#include "game/replay/challenge_session.h"
#include "game/replay/replay_director.h"
#include "game/replay/ride_settings.h"
#include "game/replay/run_recorder.h"
#include "game/replay/scene_seeds.h"

namespace hp {

RunReplays::RunReplays(World& world) : world_(world) {
  // Both must hear the scene changes from the first one on.
  world.get<SceneSeeds>();
  world.get<ReplayDirector>();
}

void RunReplays::configure(std::filesystem::path folder, std::string gameVersion) {
  library_ = ReplayLibrary(std::move(folder), std::move(gameVersion));
}

void RunReplays::runStarted(XPGameManager& game) {
  ghost_.reset();
  challenge_.clear();
  // The ghost and challenge are cleared before this return, so a watched replay does not inherit
  // them from an earlier run.
  if (world_.get<ReplayDirector>().watching()) return;
  RunHeader header;
  header.gameVersion = library_.gameVersion();
  header.seed = world_.get<SceneSeeds>().current();
  const RideChoice choice = storedRideChoice(Prefs::store());
  header.place = choice.place;
  header.rider = choice.rider;
  header.scooter = choice.scooter;
  header.touch = game.isMobile;
  if (const auto& challenge = world_.get<ChallengeSession>().challenge()) header.challenge = challenge->date;
  header.settings = storedRideSettings(Prefs::store());
  // Copied before the header is moved into the recorder, since the ghost lookup below still needs
  // it.
  challenge_ = header.challenge;
  world_.get<RunRecorder>().begin(std::move(header), game.scooterController.get());

  if (!ghostEnabled()) return;
  std::shared_ptr<const RunRecord> best =
      challenge_.empty() ? library_.best(choice.place) : library_.dailyBest(challenge_);
  // A best run without poses has no path to ride, so it gives no ghost.
  if (best && !best->poses.empty()) {
    ghost_ = best;
    Debug::log("Ghost: racing the best run of " +
               (challenge_.empty() ? choice.place : "the challenge of " + challenge_) + " (" +
               std::to_string(best->results.score) + " points)");
  }
}

void RunReplays::runCrashed() {
  if (ReplayDirector& director = world_.get<ReplayDirector>(); director.watching()) {
    director.noteCrash();
  } else {
    world_.get<RunRecorder>().markCrash();
  }
}

void RunReplays::runOver(XPGameManager& game) {
  const auto run = world_.get<RunRecorder>().finish(game.score, game.tricksThisGame, game.bestHeightGame);
  // Null when nothing was being recorded or the run had too much input to keep; the library is
  // then left alone.
  if (!run) return;
  if (run->header.challenge.empty()) {
    library_.keepIfBest(*run);
  } else {
    library_.keepDaily(*run);
  }
}

void RunReplays::runLeft() {
  // After runOver the recorder is already idle, so this changes nothing and lastRun still returns
  // the finished run.
  if (RunRecorder* recorder = world_.find<RunRecorder>()) recorder->abandon();
  ghost_.reset();
}

std::shared_ptr<const RunRecord> RunReplays::lastRun() const {
  const RunRecorder* recorder = world_.find<RunRecorder>();
  return recorder ? recorder->last() : nullptr;
}

std::int64_t RunReplays::runFrame() const {
  const RunRecorder* recorder = world_.find<RunRecorder>();
  // -1 means the same with no recorder as with an idle one.
  return recorder ? recorder->frame() : -1;
}

}  // namespace hp
