#include "engine/prefs/sqlite_prefs_store.h"

#include <cctype>
#include <limits>
#include <optional>
#include <set>

#include "engine/core/debug.h"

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

SqlitePrefsOpenResult SqlitePrefsStore::open(const std::string& path) {
  SqlitePrefsOpenResult result;
  auto fail = [&](PrefsOpenFailure failure, std::string reason) {
    result.failure = failure;
    result.reason = std::move(reason);
    return std::move(result);
  };

  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite::Database db(raw);
  if (rc != SQLITE_OK) return fail(classify(rc), db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc));
  if (sqlite3_db_readonly(db.get(), "main") == 1) return fail(PrefsOpenFailure::Unwritable, "the file is read-only");
  // The leaderboard shares the file through its own connection and may hold the lock briefly.
  sqlite3_busy_timeout(db.get(), 2000);
  // Closing would fold a log into the database file and delete it: while the file may still turn
  // out not to be ours, neither may happen, so it can be set aside exactly as it was found.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Everything up to the layout check only reads, so a file that turns out not to be ours is set
  // aside exactly as it was found. The first read of the header shows garbage as "not a database".
  const QueryResult check = queryFirst(db.get(), "PRAGMA quick_check");
  if (!check.ok()) return fail(classify(check.code), check.error);
  if (check.value != "ok") return fail(PrefsOpenFailure::Damaged, "quick check failed: " + check.value);

  const QueryResult stamp = queryFirst(db.get(), "PRAGMA application_id");
  if (!stamp.ok()) return fail(classify(stamp.code), stamp.error);
  const long long owner = std::stoll(stamp.value.empty() ? "0" : stamp.value);
  if (owner != 0 && owner != applicationId) {
    return fail(PrefsOpenFailure::Damaged, "the file belongs to another program (application id " + stamp.value + ")");
  }

  // Other tables (the leaderboard's) are fine; ours must have the columns the store relies on.
  std::set<std::string> columns;
  bool keyed = false;  // "key" alone is the primary key, so each key has one row
  {
    sqlite::Statement info = sqlite::prepare(db.get(), "SELECT name, pk FROM pragma_table_info(?1)");
    if (!info || !sqlite::bindText(info.get(), 1, tableName)) {
      return fail(classify(sqlite3_errcode(db.get())), sqlite3_errmsg(db.get()));
    }
    int step = SQLITE_ROW;
    int keyColumns = 0;
    while ((step = sqlite3_step(info.get())) == SQLITE_ROW) {
      const std::string name = sqlite::columnText(info.get(), 0);
      columns.insert(name);
      if (sqlite3_column_int(info.get(), 1) > 0) {
        ++keyColumns;
        keyed = name == "key";
      }
    }
    keyed = keyed && keyColumns == 1;
    if (step != SQLITE_DONE) return fail(classify(step), sqlite3_errmsg(db.get()));
  }
  if (!columns.empty() && (!keyed || !columns.count("value"))) {
    return fail(PrefsOpenFailure::Damaged, "its prefs table is laid out differently (not this game's)");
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

  // The value column has no declared type on purpose: each value keeps its own storage class
  // (INTEGER, REAL or TEXT), and that class is the key's type.
  const bool created = exec(db.get(), "BEGIN IMMEDIATE") &&
                       exec(db.get(), "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)") &&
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
  return upsert_ && remove_ && removeAll_;
}

bool SqlitePrefsStore::loadMirror() { return readRows(db_.get(), mirror_, ignoredRows_); }

bool SqlitePrefsStore::readRows(sqlite3* db, PrefsMirror& into, std::size_t& ignored) {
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
                         ", too large for a 32-bit integer; it reads as absent and stays in the file");
          ++ignored;
        } else {
          into.put(key, static_cast<std::int32_t>(value));
        }
        break;
      }
      case SQLITE_FLOAT: into.put(key, static_cast<float>(sqlite3_column_double(rows.get(), 1))); break;
      case SQLITE_TEXT: into.put(key, sqlite::columnText(rows.get(), 1)); break;
      default:
        Debug::warning("Prefs: \"" + key +
                       "\" holds neither an integer, a float nor a text; it reads as absent and stays in the file");
        ++ignored;
        break;
    }
  }
  return step == SQLITE_DONE;
}

std::vector<PrefsEntry> SqlitePrefsStore::readOnlySnapshot(const std::string& path) {
  auto read = [](const std::string& name, int flags) -> std::optional<std::vector<PrefsEntry>> {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    sqlite::Database db(raw);
    PrefsMirror mirror;
    std::size_t ignored = 0;
    if (rc != SQLITE_OK || !readRows(db.get(), mirror, ignored)) return std::nullopt;
    return mirror.entries();
  };
  if (auto entries = read(path, SQLITE_OPEN_READONLY)) return *entries;
  // Reading a WAL database needs its shared-memory file, which a full disk or a read-only folder
  // may not allow; as immutable it reads the database file alone (writes still in the log are
  // missed, and the store folds the log in whenever it closes).
  if (auto entries = read(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) return *entries;
  return {};
}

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
  if (writable_) {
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
  if (writable_) {
    if (sqlite::bindText(remove_.get(), 1, key)) {
      runWrite(remove_.get(), "delete \"" + key + "\"");
    } else {
      failWrites("delete \"" + key + "\"");
    }
  }
  mirror_.erase(key);
}

void SqlitePrefsStore::deleteAll() {
  if (mirror_.empty() && ignoredRows_ == 0) return;
  if (writable_ && runWrite(removeAll_.get(), "delete every key")) ignoredRows_ = 0;
  mirror_.clear();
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
  const std::size_t ignoredBefore = ignoredRows_;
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
    ignoredRows_ = ignoredBefore;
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
