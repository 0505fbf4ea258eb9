/*
 * Keeps game services within the game: scores are written to the leaderboard store with the time
 * they came in, and read back as lines of a dialog on the shared queue. Only the panel needs
 * initialise() first; reporting and topScores() work without it.
 */
#include "engine/services/local_game_services.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp {

namespace {

// Taken from the current world's clock, so report times follow it; the system clock stands in when
// there is no world.
WallTime now() {
  World* world = World::currentOrNull();
  return world ? world->clock().utcNow() : std::chrono::system_clock::now();
}

}  // namespace

LocalGameServices::LocalGameServices(DialogQueue& dialogs, const std::string& databasePath)
    : dialogs_(dialogs), store_(databasePath) {}

void LocalGameServices::initialise() {
  if (initialised_) return;
  initialised_ = true;
  Debug::log(store_.persistent() ? "Game services: signed in locally"
                                 : "Game services: signed in locally; scores are kept for this run only");
}

void LocalGameServices::reportScore(std::int64_t score, const std::string& board) { reportScore(score, board, {}); }

void LocalGameServices::reportScore(std::int64_t score, const std::string& board, const ScoreNote& note) {
  if (board.empty()) {
    Debug::error("Game services: score " + std::to_string(score) + " reported to a board without a name; ignored");
    return;
  }
  // On failure addScore logs the error itself, so nothing is added here.
  if (store_.addScore(board, score, now(), note.assisted, note.details)) {
    Debug::log("Game services: reported " + std::to_string(score) + (note.assisted ? " (assisted)" : "") + " to \"" +
               board + "\"");
  }
}

std::vector<LeaderboardEntry> LocalGameServices::topScores(const std::string& board, int limit) const {
  return store_.top(board, limit);
}

void LocalGameServices::showLeaderboard() {
  if (!initialised_) {
    Debug::warning("Game services: not initialised; the leaderboard is not shown");
    return;
  }
  ModalDialog panel;
  panel.kind = DialogKind::Leaderboard;
  panel.title = "Leaderboard";
  panel.buttons = {"Close"};
  const std::vector<std::string> boards = store_.boards();
  if (boards.empty()) panel.message = "No scores yet";
  for (const std::string& board : boards) {
    // A board's name heads its rows only when there are several. With a single board it becomes
    // the panel's message instead, so no row is spent on it.
    if (boards.size() > 1) panel.lines.push_back(board);
    for (const LeaderboardEntry& e : topScores(board)) {
      panel.lines.push_back(std::to_string(e.rank) + ". " + std::to_string(e.score) + "  " + e.reportedAt +
                            (e.assisted ? "  (assisted)" : ""));
    }
  }
  if (boards.size() == 1) panel.message = boards.front();
  Debug::log("Game services: showing the leaderboard");
  dialogs_.show(std::move(panel));
}

}  // namespace hp
