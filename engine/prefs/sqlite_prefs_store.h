#pragma once
// The game's preference store: one SQLite file (WAL, synchronous=FULL), with every key mirrored
// in memory so reads never touch the disk. Each write goes straight through and is durable when
// the call returns; writing a key's current value again costs nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_mirror.h"
#include "engine/prefs/save_lock.h"
#include "engine/prefs/sqlite_statement.h"

namespace hp {

enum class PrefsOpenFailure {
  None,
  Damaged,     // not a database, fails its quick check, or not laid out as a preference store
  Unwritable,  // cannot be opened for writing (permissions, read-only folder, full disk, locked)
};

class SqlitePrefsStore;

struct SqlitePrefsOpenResult {
  std::unique_ptr<SqlitePrefsStore> store;  // null on failure
  PrefsOpenFailure failure = PrefsOpenFailure::None;
  std::string reason;
};

class SqlitePrefsStore : public PrefsStore {
 public:
  /// The table this store keeps its keys in; other tables in the same file are left alone.
  static constexpr const char* tableName = "prefs";

  /// Opens the store at `path`, creating the file and its table when missing. Does not move or
  /// repair anything: a damaged file is reported as such and left untouched.
  /// `sharedObjects` names the tables and indexes that other parts of the game keep in the same
  /// file (see save_schema_check.h); any other object makes the file foreign.
  static SqlitePrefsOpenResult open(const std::string& path, const std::vector<std::string>& sharedObjects = {});
  ~SqlitePrefsStore() override;

  std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const override;
  float getFloat(const std::string& key, float fallback = 0.0f) const override;
  std::string getString(const std::string& key, const std::string& fallback = "") const override;
  std::optional<PrefsValue> value(const std::string& key) const override;

  void setInt(const std::string& key, std::int32_t value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;

  bool hasKey(const std::string& key) const override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;
  /// Folds the write-ahead log into the database file (writes are durable before this).
  void flush() override;

  void transaction(const std::function<void()>& writes) override;
  std::vector<PrefsEntry> entries() const override;

  /// The keys of the store at `path`, read without writing anything (empty when unreadable).
  static std::vector<PrefsEntry> readOnlySnapshot(const std::string& path);

  const std::string& path() const { return path_; }
  /// Keeps the save's lock for as long as this store is open.
  void holdLock(SaveLock lock) { lock_ = std::move(lock); }
  /// False once a write has failed: from then on the store runs on its in-memory mirror.
  bool writable() const { return writable_; }
  /// Writes that reached the file (unchanged values and absent keys do not count).
  std::uint64_t writeCount() const { return writeCount_; }

 private:
  SqlitePrefsStore(std::string path, sqlite::Database db);
  bool prepareStatements();
  bool loadMirror();
  /// Rows the mirror cannot hold are skipped with a warning and their keys added to `unreadable`.
  static bool readRows(sqlite3* db, PrefsMirror& into, std::set<std::string>* unreadable);
  /// Before a key the mirror could not hold is written, its row is copied to "<key>.unreadable",
  /// so that nothing in the file is lost unseen. False when that copy failed.
  bool keepUnreadable(const std::string& key);
  void set(const std::string& key, PrefsValue value);
  /// Runs a bound write statement; false (and the store falls back to memory) when it fails.
  bool runWrite(sqlite3_stmt* statement, const std::string& what);
  void failWrites(const std::string& what);

  SaveLock lock_;  // first, so it is let go only after the connection has closed
  std::string path_;
  sqlite::Database db_;
  sqlite::Statement upsert_;
  sqlite::Statement remove_;
  sqlite::Statement removeAll_;
  sqlite::Statement copyRow_;
  PrefsMirror mirror_;
  bool writable_ = true;
  std::uint64_t writeCount_ = 0;
  int transactionDepth_ = 0;
  bool transactionFailed_ = false;
  std::set<std::string> unreadableKeys_;  // keys of rows in the file the mirror cannot hold
};

}  // namespace hp
