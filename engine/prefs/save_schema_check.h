#pragma once
// Whether an open save holds only what this game put there: its prefs table, the objects of the
// parts of the game that share the file (the leaderboard's table and index), and SQLite's own.
// Anything else, a trigger, a view, a virtual table or an unknown table, is another program's and
// could run on every write (a trigger) or make writes fail (an index); such a file is not ours.
#include <sqlite3.h>

#include <string>
#include <vector>

namespace hp {

/// How the store makes its table, and what SQLite keeps of that statement in the file; a prefs
/// table made otherwise is not ours. The value column has no declared type on purpose: each value
/// keeps its own storage class (INTEGER, REAL or TEXT), and that class is the key's type.
inline constexpr const char* kCreatePrefsTableSql =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)";
inline constexpr const char* kPrefsTableSql = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)";

struct SchemaCheck {
  int code = SQLITE_OK;  // not SQLITE_OK: the schema could not be read (see `reason`)
  std::string reason;    // empty when the file holds only what it should
  bool hasPrefsTable = false;
};

/// `sharedObjects`: names of tables and indexes other parts of the game keep in the file.
SchemaCheck checkSaveSchema(sqlite3* db, const std::vector<std::string>& sharedObjects);

}  // namespace hp
