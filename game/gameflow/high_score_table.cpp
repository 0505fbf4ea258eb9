/*
 * Fills a fixed set of rows from the leaderboard service each time the table is enabled. refresh()
 * asks for as many runs as there are rows and writes each run into the row of the same index.
 * Leftover rows are hidden, and the empty text is switched by whether any run came back.
 */
#include "game/gameflow/high_score_table.h"

#include "engine/core/clock.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/leaderboard_store.h"
#include "engine/services/services.h"
#include "engine/ui/text.h"
#include "game/gameflow/number_format.h"
#include "game/gameflow/xp_game_manager.h"

namespace hp {

namespace {

void put(const Ref<Text>& text, const std::string& value) {
  // A row may leave a column unset; its value is then skipped.
  if (Text* shown = text.get()) shown->setText(value);
}

}  // namespace

std::string HighScoreTable::localDate(const std::string& reportedAt) {
  const std::optional<WallTime> utc = parseUtc(reportedAt);
  if (!utc) return reportedAt;
  const ClockSource& clock = World::current().clock();
  // The offset is the one in force at the run's own time, not today's. At one hour ahead, 23:30
  // UTC on 2024-03-30 becomes 00:30 the next day, and the first ten characters give "2024-03-31".
  return formatUtc(*utc + clock.utcOffset(*utc)).substr(0, 10);
}

void HighScoreTable::onEnable() { refresh(); }

void HighScoreTable::refresh() {
  const std::vector<LeaderboardEntry> best = Services::gameServices().topScores(board, int(rows.size()));
  shown_ = int(best.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows[i];
    const bool filled = i < best.size();
    if (GameObject* object = row.row.get()) object->setActive(filled);
    if (!filled) continue;
    const LeaderboardEntry& entry = best[i];
    put(row.rank, std::to_string(entry.rank));
    // "#,#" shows 0 as nothing; a run of no points still says so.
    put(row.score, entry.score == 0 ? std::string("0") : NumberFormat::grouped(entry.score));
    put(row.place, entry.detail(XPGameManager::kPlaceDetail));
    put(row.rider, entry.detail(XPGameManager::kRiderDetail));
    put(row.date, localDate(entry.reportedAt));
  }
  if (GameObject* empty = emptyText.get()) empty->setActive(best.empty());
  Debug::log("High scores: " + std::to_string(best.size()) + " runs on \"" + board + "\"");
}

}  // namespace hp
