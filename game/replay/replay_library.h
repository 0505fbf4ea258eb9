#pragma once
// The recorded runs the game keeps in its data folder ("replays" beside the save):
//
//   best-<place>.replay        the best run of each place (by score), with the rider's path
//                              for the ghost; replaced only by a better run
//   daily-<date>-<score>-<n>.replay
//                              the five best runs of each day's challenge (input only)
//   daily-ghost.replay         the best run of the latest challenge day, with its path
//
// A stored file that cannot be played (damaged, or from another version) is moved aside as
// "<name>.refused-<UTC time>" before a new run takes its place, never overwritten. Without a
// folder (a save that cannot be written) the runs are kept for the session only.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/replay/run_record.h"

namespace hp {

struct DailyRun {
  std::int32_t score = 0;
  std::filesystem::path file;               // empty when kept in memory only
  std::shared_ptr<const RunRecord> record;  // set when kept in memory
};

class ReplayLibrary {
 public:
  /// Runs kept per challenge day.
  static constexpr std::size_t kDailyKept = 5;

  ReplayLibrary() = default;
  ReplayLibrary(std::filesystem::path folder, std::string gameVersion);

  const std::filesystem::path& folder() const { return folder_; }
  const std::string& gameVersion() const { return gameVersion_; }

  /// The best run of the place (with its path), or null when there is none that can be played.
  std::shared_ptr<const RunRecord> best(const std::string& place);
  /// Keeps the run as its place's best when it scored more than the one kept. True when kept.
  bool keepIfBest(const RunRecord& run);

  /// The day's kept runs, best first.
  std::vector<DailyRun> dailyRuns(const std::string& date) const;
  /// The day's best run with its path (the ghost of a challenge), or null.
  std::shared_ptr<const RunRecord> dailyBest(const std::string& date);
  /// Keeps a challenge run when it is among the day's best. True when kept.
  bool keepDaily(const RunRecord& run);

  /// A run file, checked against this game's version; null (with an error line) when refused.
  std::shared_ptr<const RunRecord> load(const std::filesystem::path& file, bool poses = true) const;

  /// A name that is safe as part of a file name: letters, digits, '-' and '_' only.
  static bool safeName(const std::string& name);

 private:
  std::filesystem::path bestFile(const std::string& place) const;
  std::filesystem::path dailyGhostFile() const;
  bool ensureFolder();
  void setAside(const std::filesystem::path& file) const;
  void replaceFile(const std::filesystem::path& file, const RunRecord& run, bool poses);

  std::filesystem::path folder_;
  std::string gameVersion_;
  // What this session knows: the files' runs once read, or the only copy without a folder.
  std::map<std::string, std::shared_ptr<const RunRecord>> best_;
  std::map<std::string, std::vector<DailyRun>> dailyInMemory_;
  std::shared_ptr<const RunRecord> dailyGhost_;
  std::set<std::string> looked_;
  mutable std::set<std::filesystem::path> refused_;
};

}  // namespace hp
