#pragma once
// Game services of the desktop build: the player is always signed in locally, boards live in the
// SQLite file next to the preferences, and the leaderboard is an in-game panel of the top ten.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/leaderboard_store.h"
#include "engine/services/modal_dialog.h"
#include "engine/services/services.h"

namespace hp {

class LocalGameServices : public GameServices {
 public:
  static constexpr int kShownRanks = 10;

  /// `databasePath` is the preference store's SQLite file; ":memory:" keeps boards for this run.
  LocalGameServices(DialogQueue& dialogs, const std::string& databasePath);

  void initialise() override;
  bool isInitialised() const override { return initialised_; }
  /// Opens the panel of every board's top ten; refused (with a log line) before initialise.
  void showLeaderboard() override;
  /// Stored whether or not the player opened the services: there is no sign-in to wait for.
  void reportScore(std::int64_t score, const std::string& board) override;
  /// An assisted score is kept with its mark and shown as "(assisted)"; its details are kept.
  void reportScore(std::int64_t score, const std::string& board, const ScoreNote& note) override;

  std::vector<LeaderboardEntry> topScores(const std::string& board, int limit) const override;
  std::vector<LeaderboardEntry> topScores(const std::string& board) const { return topScores(board, kShownRanks); }
  const LeaderboardStore& store() const { return store_; }

 private:
  DialogQueue& dialogs_;
  LeaderboardStore store_;
  bool initialised_ = false;
};

}  // namespace hp
