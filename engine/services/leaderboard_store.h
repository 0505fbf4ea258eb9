#pragma once
// Local leaderboards: every reported score of every board, in a "leaderboard" table of the SQLite
// file the preference store also uses, through a connection of its own. Each score says whether
// it was played with an assist; a table from before that column is given it (scores already
// there count as unassisted).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"

struct sqlite3;

namespace hp {

/// What a game tells about a score beside its number (where it was made, by whom), as named
/// texts in the order given.
using ScoreDetails = std::vector<std::pair<std::string, std::string>>;

struct LeaderboardEntry {
  int rank = 0;  // 1 for the best
  std::int64_t score = 0;
  std::string reportedAt;  // UTC, "YYYY-MM-DD HH:MM:SS"
  /// Played with an assist (a slower game speed).
  bool assisted = false;
  ScoreDetails details;
  bool operator==(const LeaderboardEntry&) const = default;

  /// The detail of that name, or empty.
  std::string detail(const std::string& name) const;
};

class LeaderboardStore {
 public:
  /// The objects it keeps in the shared file, which the preference store must leave alone.
  static std::vector<std::string> objectNames() { return {"leaderboard", "leaderboard_by_board"}; }

  /// Opens the table in the database at `path`, creating it when needed; ":memory:" keeps the
  /// boards for this run only. A file that cannot be opened or holds a foreign "leaderboard"
  /// table is one error line, and the boards are kept in memory instead (the file is left as is).
  explicit LeaderboardStore(const std::string& path);
  ~LeaderboardStore();
  LeaderboardStore(const LeaderboardStore&) = delete;
  LeaderboardStore& operator=(const LeaderboardStore&) = delete;

  /// False when the boards live in memory only (asked for, or after an opening failure).
  bool persistent() const { return persistent_; }

  /// Durable once it returns true; false (with an error line) when it could not be written.
  bool addScore(const std::string& board, std::int64_t score, WallTime reportedAt, bool assisted = false,
                const ScoreDetails& details = {});
  /// The best `limit` scores of the board, highest first; equal scores in the order reported.
  std::vector<LeaderboardEntry> top(const std::string& board, int limit = 10) const;
  /// Every board that holds a score, by name.
  std::vector<std::string> boards() const;

 private:
  bool open(const std::string& path);
  void close();

  sqlite3* db_ = nullptr;
  std::string path_;
  bool persistent_ = false;
};

/// "YYYY-MM-DD HH:MM:SS" of a UTC time.
std::string formatUtc(WallTime time);
/// The time of a `formatUtc` text; empty when it is not one.
std::optional<WallTime> parseUtc(const std::string& text);

}  // namespace hp
