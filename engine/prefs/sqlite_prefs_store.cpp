#include "engine/prefs/sqlite_prefs_store.h"

#include <cctype>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>

#include "engine/core/debug.h"
#include "engine/prefs/save_file_checks.h"
#include "engine/prefs/save_schema_check.h"
#include "engine/prefs/sqlite_hardening.h"

namespace hp {

namespace {

// Marks the file as this game's preference store ("HPPF"); a file stamped by another program
// is not ours to write into.
constexpr int applicationId = 0x48505046;

PrefsOpenFailure classify(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT: return PrefsOpenFailure::Damaged;
    default: return PrefsOpenFailure::Unwritable;
  }
}

struct QueryResult {
  int code = SQLITE_OK;
  std::string value;  // the first column of the first row
  std::string error;
  bool ok() const { return code == SQLITE_OK; }
};

// Only for the store's own fixed statements; nothing from outside is ever part of the SQL.
QueryResult queryFirst(sqlite3* db, const char* sql) {
  QueryResult result;
  sqlite::Statement statement = sqlite::prepare(db, sql);
  int rc = statement ? sqlite3_step(statement.get()) : sqlite3_errcode(db);
  if (rc == SQLITE_ROW) {
    result.value = sqlite::columnText(statement.get(), 0);
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement.get());
  }
  if (rc != SQLITE_DONE) {
    result.code = rc == SQLITE_OK ? SQLITE_ERROR : rc;
    result.error = sqlite3_errmsg(db);
  }
  return result;
}

// A file: URI for `path` that opens it without any locking or log files.
std::string immutableUri(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += hex[byte >> 4];
      uri += hex[byte & 0xf];
    }
  }
  return uri + "?immutable=1";
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string path, sqlite::Database db)
    : path_(std::move(path)), db_(std::move(db)) {}

SqlitePrefsStore::~SqlitePrefsStore() = default;

SqlitePrefsOpenResult SqlitePrefsStore::open(const std::string& path, const std::vector<std::string>& sharedObjects) {
  SqlitePrefsOpenResult result;
  auto fail = [&](PrefsOpenFailure failure, std::string reason) {
    result.failure = failure;
    result.reason = std::move(reason);
    return std::move(result);
  };

  // SQLite reads a header it does not understand as a read-only or an unsupported file, which
  // would keep the game from ever saving again; to the game it is damage.
  if (std::string damage = damagedHeaderReason(path); !damage.empty()) return fail(PrefsOpenFailure::Damaged, damage);

  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  sqlite::Database db(raw);
  if (rc != SQLITE_OK) return fail(classify(rc), db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc));
  sqlite::harden(db.get());
  if (sqlite3_db_readonly(db.get(), "main") == 1) return fail(PrefsOpenFailure::Unwritable, "the file is read-only");
  // The leaderboard shares the file through its own connection and may hold the lock briefly.
  sqlite3_busy_timeout(db.get(), 2000);
  // Closing would fold a log into the database file and delete it: while the file may still turn
  // out not to be ours, neither may happen, so it can be set aside exactly as it was found.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Everything up to the layout check only reads, so a file that turns out not to be ours is set
  // aside exactly as it was found. The first read of the header shows garbage as "not a database".
  // The quick check covers the structure of the whole file (every page, the free list, pages
  // claimed twice) in time linear in its size.
  const QueryResult check = queryFirst(db.get(), "PRAGMA quick_check");
  if (!check.ok()) return fail(classify(check.code), check.error);
  if (check.value != "ok") return fail(PrefsOpenFailure::Damaged, "quick check failed: " + check.value);

  const QueryResult stamp = queryFirst(db.get(), "PRAGMA application_id");
  if (!stamp.ok()) return fail(classify(stamp.code), stamp.error);
  const long long owner = std::stoll(stamp.value.empty() ? "0" : stamp.value);
  if (owner != 0 && owner != applicationId) {
    return fail(PrefsOpenFailure::Damaged, "the file belongs to another program (application id " + stamp.value + ")");
  }

  const SchemaCheck schema = checkSaveSchema(db.get(), sharedObjects);
  if (schema.code != SQLITE_OK) return fail(classify(schema.code), schema.reason);
  if (!schema.reason.empty()) return fail(PrefsOpenFailure::Damaged, schema.reason);
  // The full check of the prefs table also compares its key index with its rows: a row whose key
  // no longer matches its index entry would read as absent at every start, and each write of it
  // would go to the wrong row. Limited to that table, because a full check of the whole file
  // grows faster than the leaderboard (one row per run) and would slow every start (see
  // bench/prefs.cpp).
  if (schema.hasPrefsTable) {
    const QueryResult full = queryFirst(db.get(), "PRAGMA integrity_check(prefs)");
    if (!full.ok()) return fail(classify(full.code), full.error);
    if (full.value != "ok") return fail(PrefsOpenFailure::Damaged, "integrity check failed: " + full.value);
  }

  // Only now that the file is known to be ours (or new) is anything about it changed.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  const QueryResult mode = queryFirst(db.get(), "PRAGMA journal_mode=WAL");
  if (!mode.ok()) return fail(classify(mode.code), mode.error);
  if (mode.value != "wal") {
    return fail(PrefsOpenFailure::Unwritable, "cannot keep a write-ahead log (journal mode " + mode.value + ")");
  }
  // A commit waits for the disk: what set() returned from survives a power cut.
  if (!exec(db.get(), "PRAGMA synchronous=FULL")) return fail(PrefsOpenFailure::Unwritable, sqlite3_errmsg(db.get()));
#if defined(__APPLE__)
  // Plain fsync on macOS leaves the data in the drive's cache.
  if (!exec(db.get(), "PRAGMA fullfsync=ON")) return fail(PrefsOpenFailure::Unwritable, sqlite3_errmsg(db.get()));
#endif

  const bool created = exec(db.get(), "BEGIN IMMEDIATE") && exec(db.get(), kCreatePrefsTableSql) &&
                       (owner != 0 || exec(db.get(), "PRAGMA application_id = 1213222982")) && exec(db.get(), "COMMIT");
  if (!created) {
    const int code = sqlite3_errcode(db.get());
    std::string reason = sqlite3_errmsg(db.get());
    if (!sqlite3_get_autocommit(db.get())) exec(db.get(), "ROLLBACK");
    return fail(classify(code), reason);
  }

  std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path, std::move(db)));
  if (!store->prepareStatements()) {
    return fail(PrefsOpenFailure::Damaged,
                "its prefs table is laid out differently: " + std::string(sqlite3_errmsg(store->db_.get())));
  }
  if (!store->loadMirror()) {
    const int code = sqlite3_errcode(store->db_.get());
    return fail(classify(code), sqlite3_errmsg(store->db_.get()));
  }
  result.store = std::move(store);
  return result;
}

static_assert(applicationId == 1213222982, "the stamp written at creation must match the one checked");

bool SqlitePrefsStore::prepareStatements() {
  upsert_ = sqlite::prepare(
      db_.get(),
      "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  remove_ = sqlite::prepare(db_.get(), "DELETE FROM prefs WHERE key = ?1");
  removeAll_ = sqlite::prepare(db_.get(), "DELETE FROM prefs");
  copyRow_ = sqlite::prepare(db_.get(), "INSERT INTO prefs (key, value) SELECT ?2, value FROM prefs WHERE key = ?1");
  return upsert_ && remove_ && removeAll_ && copyRow_;
}

bool SqlitePrefsStore::loadMirror() { return readRows(db_.get(), mirror_, &unreadableKeys_); }

bool SqlitePrefsStore::readRows(sqlite3* db, PrefsMirror& into, std::set<std::string>* unreadable) {
  sqlite::Statement rows = sqlite::prepare(db, "SELECT key, value FROM prefs");
  if (!rows) return false;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = sqlite::columnText(rows.get(), 0);
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(rows.get(), 1);
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
          Debug::warning("Prefs: \"" + key + "\" holds " + std::to_string(value) +
                         ", too large for a 32-bit integer; it reads as absent and is kept in the file");
          if (unreadable) unreadable->insert(key);
        } else {
          into.put(key, static_cast<std::int32_t>(value));
        }
        break;
      }
      case SQLITE_FLOAT: into.put(key, static_cast<float>(sqlite3_column_double(rows.get(), 1))); break;
      case SQLITE_TEXT: into.put(key, sqlite::columnText(rows.get(), 1)); break;
      default:
        Debug::warning("Prefs: \"" + key +
                       "\" holds neither an integer, a float nor a text; it reads as absent and is kept in the file");
        if (unreadable) unreadable->insert(key);
        break;
    }
  }
  return step == SQLITE_DONE;
}

std::vector<PrefsEntry> SqlitePrefsStore::readOnlySnapshot(const std::string& path) {
  auto read = [](const std::string& name, int flags) -> std::optional<std::vector<PrefsEntry>> {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    sqlite::Database db(raw);
    sqlite::harden(db.get());
    PrefsMirror mirror;
    if (rc != SQLITE_OK || !readRows(db.get(), mirror, nullptr)) return std::nullopt;
    return mirror.entries();
  };
  // A reader of a WAL database creates the missing log files, with the database file's
  // permissions: a read-only save would get read-only log files that keep the game from saving
  // even once the player has made the save writable again. Without a log there is nothing in it
  // to miss, so the file is read as immutable, which creates nothing.
  std::error_code ec;
  const bool logsExist = std::filesystem::exists(path + "-wal", ec) && std::filesystem::exists(path + "-shm", ec);
  if (logsExist) {
    if (auto entries = read(path, SQLITE_OPEN_READONLY)) return *entries;
  }
  // Also when the shared-memory file cannot be used (a full disk, a read-only folder): the
  // database file alone (writes still in the log are missed, and the store folds the log in
  // whenever it closes).
  if (auto entries = read(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) return *entries;
  return {};
}

std::optional<PrefsValue> SqlitePrefsStore::value(const std::string& key) const { return mirror_.find(key); }

std::int32_t SqlitePrefsStore::getInt(const std::string& key, std::int32_t fallback) const {
  return mirror_.getInt(key, fallback);
}
float SqlitePrefsStore::getFloat(const std::string& key, float fallback) const {
  return mirror_.getFloat(key, fallback);
}
std::string SqlitePrefsStore::getString(const std::string& key, const std::string& fallback) const {
  return mirror_.getString(key, fallback);
}

void SqlitePrefsStore::setInt(const std::string& key, std::int32_t value) { set(key, value); }
void SqlitePrefsStore::setFloat(const std::string& key, float value) { set(key, value); }
void SqlitePrefsStore::setString(const std::string& key, const std::string& value) { set(key, value); }

void SqlitePrefsStore::set(const std::string& key, PrefsValue value) {
  if (mirror_.holds(key, value) || PrefsMirror::unstorable(key, value)) return;
  if (writable_ && keepUnreadable(key)) {
    sqlite3_stmt* statement = upsert_.get();
    bool bound = sqlite::bindText(statement, 1, key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      bound = bound && sqlite3_bind_int(statement, 2, *i) == SQLITE_OK;
    } else if (const auto* f = std::get_if<float>(&value)) {
      bound = bound && sqlite3_bind_double(statement, 2, static_cast<double>(*f)) == SQLITE_OK;
    } else {
      bound = bound && sqlite::bindText(statement, 2, std::get<std::string>(value));
    }
    if (bound) {
      runWrite(statement, "store \"" + key + "\"");
    } else {
      sqlite3_clear_bindings(statement);
      failWrites("store \"" + key + "\"");
    }
  }
  mirror_.put(key, std::move(value));
}

bool SqlitePrefsStore::hasKey(const std::string& key) const { return mirror_.has(key); }

void SqlitePrefsStore::deleteKey(const std::string& key) {
  if (!mirror_.has(key)) return;
  if (writable_ && keepUnreadable(key)) {
    if (sqlite::bindText(remove_.get(), 1, key)) {
      runWrite(remove_.get(), "delete \"" + key + "\"");
    } else {
      failWrites("delete \"" + key + "\"");
    }
  }
  mirror_.erase(key);
}

void SqlitePrefsStore::deleteAll() {
  if (mirror_.empty() && unreadableKeys_.empty()) return;
  // A wipe means every key, those this game cannot read included.
  if (writable_ && runWrite(removeAll_.get(), "delete every key")) unreadableKeys_.clear();
  mirror_.clear();
}

bool SqlitePrefsStore::keepUnreadable(const std::string& key) {
  if (!unreadableKeys_.count(key)) return true;
  std::string aside = key + ".unreadable";
  for (int n = 2; mirror_.has(aside) || unreadableKeys_.count(aside); ++n)
    aside = key + ".unreadable-" + std::to_string(n);
  if (!sqlite::bindText(copyRow_.get(), 1, key) || !sqlite::bindText(copyRow_.get(), 2, aside)) {
    sqlite3_clear_bindings(copyRow_.get());
    failWrites("keep the unreadable value of \"" + key + "\"");
    return false;
  }
  if (!runWrite(copyRow_.get(), "keep the unreadable value of \"" + key + "\"")) return false;
  unreadableKeys_.erase(key);
  unreadableKeys_.insert(aside);
  Debug::error("Prefs: \"" + key + "\" held a value this game cannot read; it is kept as \"" + aside +
               "\" before the key is written");
  return true;
}

void SqlitePrefsStore::flush() {
  if (!writable_) return;
  const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // Not fatal: every write is already safe in the log, and the next checkpoint will fold it in.
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
    Debug::warning("Prefs: could not fold the write-ahead log into " + path_ + ": " + sqlite3_errmsg(db_.get()));
  }
}

void SqlitePrefsStore::transaction(const std::function<void()>& writes) {
  const bool outermost = transactionDepth_ == 0;
  PrefsMirror::Map before = mirror_.values();
  const std::uint64_t writesBefore = writeCount_;
  std::set<std::string> unreadableBefore = unreadableKeys_;
  // The outermost level is the SQLite transaction; a nested one is a savepoint inside it, so a
  // nested group that throws is undone alone.
  bool began = false;
  if (writable_) {
    began = exec(db_.get(), outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested_prefs_writes");
    if (!began) failWrites("start a group of writes (" + std::string(sqlite3_errmsg(db_.get())) + ")");
  }
  auto undo = [&] {
    if (began && !sqlite3_get_autocommit(db_.get())) {
      exec(db_.get(), outermost ? "ROLLBACK" : "ROLLBACK TO nested_prefs_writes; RELEASE nested_prefs_writes");
    }
    mirror_.replace(std::move(before));
    writeCount_ = writesBefore;
    unreadableKeys_ = std::move(unreadableBefore);
  };

  if (outermost) transactionFailed_ = false;
  ++transactionDepth_;
  try {
    writes();
  } catch (...) {
    --transactionDepth_;
    undo();
    throw;
  }
  --transactionDepth_;
  if (!began) return;
  if (!outermost) {
    // A failed write dooms the whole group; the outermost level undoes it.
    if (!transactionFailed_) exec(db_.get(), "RELEASE nested_prefs_writes");
    return;
  }
  if (!transactionFailed_ && !exec(db_.get(), "COMMIT")) {
    failWrites("save a group of writes (" + std::string(sqlite3_errmsg(db_.get())) + ")");
  }
  if (transactionFailed_) {
    undo();
    Debug::error("Prefs: a group of writes could not be saved in " + path_ + "; none of them was kept");
  }
}

std::vector<PrefsEntry> SqlitePrefsStore::entries() const { return mirror_.entries(); }

bool SqlitePrefsStore::runWrite(sqlite3_stmt* statement, const std::string& what) {
  const int rc = sqlite3_step(statement);
  std::string reason = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_.get());
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE) {
    ++writeCount_;
    return true;
  }
  failWrites(what + " (" + reason + ")");
  return false;
}

void SqlitePrefsStore::failWrites(const std::string& what) {
  if (transactionDepth_ > 0) transactionFailed_ = true;
  writable_ = false;
  Debug::error("Prefs: could not " + what + " in " + path_ +
               "; preferences are kept in memory only from now on and will not be saved");
}

}  // namespace hp
