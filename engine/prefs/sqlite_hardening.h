#pragma once
// Settings every connection to the save file gets before it reads anything. The file is the
// player's and may have been edited by anything: SQLite's defensive mode keeps SQL from
// corrupting it on purpose, and an untrusted schema may call no function with side effects from
// a view, a trigger or a constraint.
#include <sqlite3.h>

namespace hp::sqlite {

inline void harden(sqlite3* db) {
  if (!db) return;
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

}  // namespace hp::sqlite
