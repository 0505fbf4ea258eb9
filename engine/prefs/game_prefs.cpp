#include "engine/prefs/game_prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/core/debug.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs_location.h"
#include "engine/prefs/sqlite_prefs_store.h"

namespace hp {

namespace {

namespace fs = std::filesystem;

// Creates every missing folder of `dir` readable by the user only; "" on success.
std::string makeUserOnlyDirectory(const fs::path& dir) {
  fs::path partial;
  for (const fs::path& part : dir) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
  }
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return "it exists but is not a folder";
  return {};
}

// A newly created file is only durable once its folder's entry is on disk too.
void syncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string utcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

fs::path withSuffix(const fs::path& file, const std::string& suffix) { return fs::path(file.string() + suffix); }

// Renames the file and its log files out of the way; never overwrites an earlier damaged copy.
bool moveAside(const fs::path& file, fs::path& aside, std::string& error) {
  const std::string stamp = utcStamp();
  std::error_code ec;
  aside = withSuffix(file, ".damaged-" + stamp);
  for (int n = 2; fs::exists(aside, ec) || fs::exists(withSuffix(aside, "-wal"), ec); ++n) {
    aside = withSuffix(file, ".damaged-" + stamp + "-" + std::to_string(n));
  }
  fs::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  for (const char* log : {"-wal", "-shm"}) {
    const fs::path from = withSuffix(file, log);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, withSuffix(aside, log), ec);
    // A log left behind would be replayed into the fresh store: take it out of the way or fail.
    if (ec && fs::exists(from)) {
      error = "could not move " + from.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

OpenedPrefs inMemory(std::vector<PrefsEntry> entries = {}) {
  return OpenedPrefs{std::make_shared<MemoryPrefsStore>(entries), {}, false};
}

OpenedPrefs unwritable(const fs::path& file, const std::string& reason) {
  // Whatever can still be read is the player's: run on it rather than on an empty store.
  std::vector<PrefsEntry> entries = SqlitePrefsStore::readOnlySnapshot(file.string());
  Debug::error("Prefs: cannot write " + file.string() + " (" + reason +
               "); running on an in-memory store, so nothing is saved this run");
  return inMemory(std::move(entries));
}

}  // namespace

OpenedPrefs openPrefsFile(const fs::path& file) {
  const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (const std::string error = makeUserOnlyDirectory(dir); !error.empty()) {
    Debug::error("Prefs: cannot create the data folder " + dir.string() + " (" + error +
                 "); running on an in-memory store, so nothing is saved this run");
    return inMemory();
  }

  SqlitePrefsOpenResult opened = SqlitePrefsStore::open(file.string());
  if (opened.failure == PrefsOpenFailure::Damaged) {
    fs::path aside;
    std::string error;
    if (!moveAside(file, aside, error)) {
      Debug::error("Prefs: " + file.string() + " is damaged or not this game's (" + opened.reason +
                   ") and could not be moved aside (" + error +
                   "); leaving it untouched and running on an in-memory "
                   "store, so nothing is saved this run");
      return inMemory();
    }
    Debug::error("Prefs: " + file.string() + " is damaged or not this game's (" + opened.reason +
                 "); moved it aside to " + aside.string() + " and starting a fresh store");
    opened = SqlitePrefsStore::open(file.string());
    if (opened.failure == PrefsOpenFailure::Damaged) {
      Debug::error("Prefs: the fresh store at " + file.string() + " is unusable too (" + opened.reason +
                   "); running on an in-memory store, so nothing is saved this run");
      return inMemory();
    }
  }
  if (opened.failure == PrefsOpenFailure::Unwritable) return unwritable(file, opened.reason);

  syncDirectory(dir);
  return OpenedPrefs{std::shared_ptr<PrefsStore>(std::move(opened.store)), file, true};
}

OpenedPrefs openGamePrefs(const std::string& dataDirOverride) {
  const fs::path dir = prefsDirectory(currentPrefsLocationInputs(dataDirOverride));
  if (dir.empty()) {
    Debug::error(
        "Prefs: no data folder (HOME is not set and no data folder was given); running on an in-memory store, "
        "so nothing is saved this run");
    return inMemory();
  }
  return openPrefsFile(dir / prefsFileName);
}

}  // namespace hp
