/*
 * Stores scores in an SQLite table and reads them back ranked per board. The constructor opens the
 * given file and falls back to an in-memory database when that fails, so the other methods work
 * the same way in both cases; if neither opens, db_ stays null and they return false or an empty
 * list. open creates or upgrades the table before it sets db_, so the queries can rely on the
 * columns. Times are stored as UTC text and details as one encoded string, which top decodes
 * again.
 */
#include "engine/services/leaderboard_store.h"

#include <sqlite3.h>

#include <ctime>
#include <memory>
#include <string_view>

#include "engine/core/debug.h"
#include "engine/prefs/sqlite_hardening.h"
#include "engine/services/web_address.h"

namespace hp {

namespace {

// Finalizes the statement on whichever path a function returns, so early exits do not leak it.
struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  // A failed prepare leaves no statement to finalize. Callers test for null and can still read the
  // reason from the connection.
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return nullptr;
  return Statement(raw);
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string textColumn(sqlite3_stmt* s, int column) {
  // The text must be fetched before its byte count, since this call may convert the value and so
  // change its length. Using the count keeps embedded zero bytes, and SQL NULL becomes an empty
  // string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string percentDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Decodes only a full escape: "%41" gives 4 * 16 + 1 = 65, the letter A. A cut-off "%4" or a
    // non-hex "%zz" is copied through unchanged, so malformed text cannot make the loop read past
    // the end.
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Details are kept in one column as "name=value&name=value", both sides percent-encoded, so any
// text survives and the table keeps the columns older builds read.
std::string encodeDetails(const ScoreDetails& details) {
  std::string out;
  for (const auto& [name, value] : details) {
    if (!out.empty()) out.push_back('&');
    // Encoding both sides leaves '&' and '=' in the result as separators only, which is what
    // decodeDetails relies on.
    out += percentEncode(name) + "=" + percentEncode(value);
  }
  return out;
}

// Splits first and decodes afterwards, so an encoded '&' or '=' inside a value cannot be taken for
// a separator. Order and repeated names are kept, a pair without '=' is dropped, and empty text
// gives no details.
ScoreDetails decodeDetails(std::string_view text) {
  ScoreDetails details;
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    const std::string_view pair = text.substr(0, amp);
    const std::size_t eq = pair.find('=');
    if (eq != std::string_view::npos)
      details.emplace_back(percentDecode(pair.substr(0, eq)), percentDecode(pair.substr(eq + 1)));
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
  return details;
}

bool hasColumn(sqlite3* db, const char* table, const char* column) {
  // The table name is joined into the SQL, so it must be a fixed name from the code, never outside
  // text. Column 1 of each result row is the column's name.
  Statement info = prepare(db, (std::string("PRAGMA table_info(") + table + ")").c_str());
  if (!info) return false;
  while (sqlite3_step(info.get()) == SQLITE_ROW) {
    if (textColumn(info.get(), 1) == column) return true;
  }
  return false;
}

}  // namespace

std::string LeaderboardEntry::detail(const std::string& name) const {
  // The first match wins when a name occurs twice. A missing name and a stored empty value both
  // give an empty string.
  for (const auto& [key, value] : details) {
    if (key == name) return value;
  }
  return {};
}

std::optional<WallTime> parseUtc(const std::string& text) {
  // Accepts only the 19-character form that formatUtc writes, with a space between date and time.
  // Swapping that for 'T' and adding 'Z' gives the ISO form parseIsoTime is handed.
  if (text.size() != 19 || text[10] != ' ') return std::nullopt;
  std::string iso = text;
  iso[10] = 'T';
  return parseIsoTime(iso + "Z");
}

std::string formatUtc(WallTime time) {
  // The text holds whole seconds, so any fraction is lost and a time read back may differ slightly
  // from the one reported.
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

LeaderboardStore::LeaderboardStore(const std::string& path) : path_(path) {
  // persistent_ is set only when the file itself opened. Asking for ":memory:" goes straight to
  // the second open, without an error message.
  if (path != ":memory:" && open(path)) {
    persistent_ = true;
    return;
  }
  if (!open(":memory:")) Debug::error("Leaderboard: cannot even open an in-memory database; scores are dropped");
}

LeaderboardStore::~LeaderboardStore() { close(); }

void LeaderboardStore::close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool LeaderboardStore::open(const std::string& path) {
  // Drops an earlier connection first, so after a failed open db_ is null, not a handle to the
  // previous database.
  close();
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  // Taking the reason as a std::string copies SQLite's message before the connection that owns it
  // is closed. A failed open can still hand back a connection, which has to be closed too.
  auto fail = [&](const std::string& why) {
    Debug::error("Leaderboard: cannot use " + path + " (" + why + "); scores are kept for this run only");
    if (db) sqlite3_close_v2(db);
    return false;
  };
  if (rc != SQLITE_OK) return fail(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  sqlite::harden(db);
  // The preference store shares the file and may hold its lock for a moment.
  sqlite3_busy_timeout(db, 2000);
  const bool file = path != ":memory:";
  // A score counts once reported, like every other write to this file.
  if (file && !(exec(db, "PRAGMA journal_mode=WAL") && exec(db, "PRAGMA synchronous=FULL"))) {
    return fail(sqlite3_errmsg(db));
  }
#if defined(__APPLE__)
  if (file) exec(db, "PRAGMA fullfsync=ON");
#endif
  // An existing table is left as it is, whatever its columns, hence the checks that follow. The
  // index has the same order as the query in top, so the best scores can be read without sorting
  // the board.
  if (!exec(db,
            "CREATE TABLE IF NOT EXISTS leaderboard ("
            " id INTEGER PRIMARY KEY,"
            " board TEXT NOT NULL,"
            " score INTEGER NOT NULL,"
            " reported_at TEXT NOT NULL,"
            " assisted INTEGER NOT NULL DEFAULT 0)") ||
      !exec(db, "CREATE INDEX IF NOT EXISTS leaderboard_by_board ON leaderboard (board, score DESC, id)")) {
    return fail(sqlite3_errmsg(db));
  }
  // A table of that name from something else would silently swallow or garble scores.
  if (!prepare(db, "SELECT id, board, score, reported_at FROM leaderboard LIMIT 0")) {
    return fail("its leaderboard table is not ours: " + std::string(sqlite3_errmsg(db)));
  }
  // A board kept before assists were marked gains the mark, every old score unassisted.
  if (!prepare(db, "SELECT assisted FROM leaderboard LIMIT 0") &&
      !exec(db, "ALTER TABLE leaderboard ADD COLUMN assisted INTEGER NOT NULL DEFAULT 0")) {
    return fail("its leaderboard table cannot take the assist mark: " + std::string(sqlite3_errmsg(db)));
  }
  // Boards from before scores carried details gain the column; their scores have none.
  if (!hasColumn(db, "leaderboard", "details") &&
      !exec(db, "ALTER TABLE leaderboard ADD COLUMN details TEXT NOT NULL DEFAULT ''")) {
    return fail("its leaderboard table cannot take the scores' details: " + std::string(sqlite3_errmsg(db)));
  }
  // Set last, so the other methods never see a half-prepared database.
  db_ = db;
  return true;
}

bool LeaderboardStore::addScore(const std::string& board, std::int64_t score, WallTime reportedAt, bool assisted,
                                const ScoreDetails& details) {
  if (!db_) return false;
  Statement insert = prepare(
      db_, "INSERT INTO leaderboard (board, score, reported_at, assisted, details) VALUES (?1, ?2, ?3, ?4, ?5)");
  const std::string when = formatUtc(reportedAt);
  const std::string told = encodeDetails(details);
  // The chain stops at the first failure. The insert runs outside any explicit transaction here,
  // so SQLITE_DONE means the row has been committed.
  if (insert &&
      sqlite3_bind_text(insert.get(), 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
      sqlite3_bind_int64(insert.get(), 2, score) == SQLITE_OK &&
      sqlite3_bind_text(insert.get(), 3, when.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
      sqlite3_bind_int(insert.get(), 4, assisted ? 1 : 0) == SQLITE_OK &&
      sqlite3_bind_text(insert.get(), 5, told.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
      sqlite3_step(insert.get()) == SQLITE_DONE) {
    return true;
  }
  Debug::error("Leaderboard: could not store the score " + std::to_string(score) + " of \"" + board +
               "\": " + sqlite3_errmsg(db_));
  return false;
}

std::vector<LeaderboardEntry> LeaderboardStore::top(const std::string& board, int limit) const {
  std::vector<LeaderboardEntry> entries;
  // SQLite reads a negative LIMIT as no limit at all, so such values are turned away here.
  if (!db_ || limit <= 0) return entries;
  // Equal scores are ordered by id, which puts the one stored first ahead.
  Statement query = prepare(
      db_,
      "SELECT score, reported_at, assisted, details FROM leaderboard WHERE board = ?1 ORDER BY score DESC, id ASC "
      "LIMIT ?2");
  if (!query ||
      sqlite3_bind_text(query.get(), 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT) != SQLITE_OK ||
      sqlite3_bind_int(query.get(), 2, limit) != SQLITE_OK) {
    Debug::error("Leaderboard: could not read \"" + board + "\": " + sqlite3_errmsg(db_));
    return entries;
  }
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(query.get())) == SQLITE_ROW) {
    // The rank is the position in the list, not shared on ties: scores 900, 900, 700 get ranks 1,
    // 2, 3.
    entries.push_back({static_cast<int>(entries.size()) + 1, sqlite3_column_int64(query.get(), 0),
                       textColumn(query.get(), 1), sqlite3_column_int(query.get(), 2) != 0,
                       decodeDetails(textColumn(query.get(), 3))});
  }
  // A read that breaks off is logged, and the entries gathered so far are still returned.
  if (rc != SQLITE_DONE) Debug::error("Leaderboard: reading \"" + board + "\" stopped: " + sqlite3_errmsg(db_));
  return entries;
}

std::vector<std::string> LeaderboardStore::boards() const {
  std::vector<std::string> names;
  if (!db_) return names;
  // A board exists only through its scores, so one without any is not listed.
  Statement query = prepare(db_, "SELECT DISTINCT board FROM leaderboard ORDER BY board");
  if (!query) return names;
  while (sqlite3_step(query.get()) == SQLITE_ROW) names.push_back(textColumn(query.get(), 0));
  return names;
}

}  // namespace hp
