#include "engine/prefs/save_schema_check.h"

#include <algorithm>
#include <cctype>

#include "engine/prefs/sqlite_statement.h"

namespace hp {

namespace {

// Case and runs of white space do not change what a statement means.
std::string normalised(const std::string& sql) {
  std::string out;
  bool space = false;
  for (const char c : sql) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// SQLite's own bookkeeping: the prefs table's key index, AUTOINCREMENT counters, statistics.
bool sqlitesOwn(const std::string& type, const std::string& name, const std::string& table,
                const std::vector<std::string>& shared) {
  if (type == "index" && startsWith(name, "sqlite_autoindex_")) {
    return table == "prefs" || std::find(shared.begin(), shared.end(), table) != shared.end();
  }
  return type == "table" && (name == "sqlite_sequence" || startsWith(name, "sqlite_stat"));
}

}  // namespace

SchemaCheck checkSaveSchema(sqlite3* db, const std::vector<std::string>& sharedObjects) {
  SchemaCheck check;
  sqlite::Statement objects = sqlite::prepare(db, "SELECT type, name, tbl_name, sql FROM sqlite_master");
  if (!objects) {
    check.code = sqlite3_errcode(db);
    check.reason = sqlite3_errmsg(db);
    return check;
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(objects.get())) == SQLITE_ROW) {
    const std::string type = sqlite::columnText(objects.get(), 0);
    const std::string name = sqlite::columnText(objects.get(), 1);
    const std::string table = sqlite::columnText(objects.get(), 2);
    const std::string sql = sqlite::columnText(objects.get(), 3);
    if (type == "table" && name == "prefs") {
      if (normalised(sql) != normalised(kPrefsTableSql)) {
        check.reason = "its prefs table is not laid out as this game makes it";
        return check;
      }
      check.hasPrefsTable = true;
      continue;
    }
    auto isShared = [&](const std::string& object) {
      return std::find(sharedObjects.begin(), sharedObjects.end(), object) != sharedObjects.end();
    };
    // A shared table must be a plain one (a virtual table under its name holds nothing and takes no
    // index), and a shared index must index a shared table: one on prefs could make its writes fail.
    const bool plainTable = type == "table" && startsWith(normalised(sql), "create table");
    const bool shared = (plainTable && isShared(name)) || (type == "index" && isShared(name) && isShared(table));
    if (shared || sqlitesOwn(type, name, table, sharedObjects)) continue;
    check.reason = "it holds the " + type + " \"" + name + "\", which is not this game's";
    return check;
  }
  if (step != SQLITE_DONE) {
    check.code = step;
    check.reason = sqlite3_errmsg(db);
  }
  return check;
}

}  // namespace hp
