#pragma once
// What the game does with its runs: every run played is recorded; at its game over the best run
// of each place, and the best runs of each day's challenge, are kept as replay files; a run on a
// place with a kept best races its ghost; a replay's scene records nothing. The game manager
// tells it when a run starts, crashes and ends.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/system.h"
#include "game/replay/replay_library.h"
#include "game/replay/run_record.h"

namespace hp {

class World;
class XPGameManager;

class RunReplays : public System {
 public:
  explicit RunReplays(World& world);

  /// Where runs are kept ("" keeps them for the session only) and which version of the game
  /// this is; the runner sets it before the first run.
  void configure(std::filesystem::path folder, std::string gameVersion);
  ReplayLibrary& library() { return library_; }

  void runStarted(XPGameManager& game);
  void runCrashed();
  /// The game over of a run that was played (not a replay).
  void runOver(XPGameManager& game);
  /// The run's scene went before its game over: nothing of it is kept.
  void runLeft();

  /// The run before this one (the game-over panel watches it), or null.
  std::shared_ptr<const RunRecord> lastRun() const;
  /// The run the ghost rides this run (with its path); null with the ghost switched off, no
  /// run kept, or in a replay.
  std::shared_ptr<const RunRecord> ghost() const { return ghost_; }
  /// The frame of the run being played (0 at its first); -1 when none is.
  std::int64_t runFrame() const;
  /// The daily challenge's date this run rides; empty for the player's own run.
  const std::string& challengeOfRun() const { return challenge_; }

 private:
  World& world_;
  ReplayLibrary library_;
  std::shared_ptr<const RunRecord> ghost_;
  std::string challenge_;
};

}  // namespace hp
