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
#include "engine/prefs/save_file_checks.h"
#include "engine/prefs/save_lock.h"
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

constexpr const char* kNothingSaved = "; running on an in-memory store, so nothing is saved this run";

// The store for a run that saves nothing, with what the player is told about it.
OpenedPrefs inMemory(const std::string& why, std::vector<PrefsEntry> entries = {},
                     std::vector<std::string> notices = {}) {
  notices.push_back("Nothing will be saved this time: " + why + ".");
  return OpenedPrefs{std::make_shared<MemoryPrefsStore>(entries), {}, false, std::move(notices)};
}

OpenedPrefs unwritable(const fs::path& file, const std::string& reason) {
  // Whatever can still be read is the player's: run on it rather than on an empty store.
  std::vector<PrefsEntry> entries = SqlitePrefsStore::readOnlySnapshot(file.string());
  Debug::error("Prefs: cannot write " + file.string() + " (" + reason + ")" + kNothingSaved);
  return inMemory("the save " + file.string() + " cannot be written (" + reason + ")", std::move(entries));
}

// The save and every file SQLite or the lock would open beside it.
std::vector<fs::path> saveFiles(const fs::path& file) {
  return {file, withSuffix(file, "-wal"), withSuffix(file, "-shm"), withSuffix(file, ".lock")};
}

}  // namespace

OpenedPrefs openPrefsFile(const fs::path& file, const std::vector<std::string>& sharedObjects) {
  const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (const std::string error = makeUserOnlyDirectory(dir); !error.empty()) {
    Debug::error("Prefs: cannot create the data folder " + dir.string() + " (" + error + ")" + kNothingSaved);
    return inMemory("the save folder " + dir.string() + " cannot be made (" + error + ")");
  }

  // Something other than a plain file where the save belongs is not for the game to open or
  // move: a FIFO would hang it, a link would send its writes or its renames elsewhere.
  for (const fs::path& path : saveFiles(file)) {
    if (const std::string why = whyNotAPlainFile(path); !why.empty()) {
      Debug::error("Prefs: refusing " + path.string() + " (" + why + "); it is neither opened nor moved" +
                   kNothingSaved);
      return inMemory(path.string() + " is not a plain file (" + why + ")");
    }
  }

  // Two games on one save would each write their own balance over the other's.
  SaveLock lock = SaveLock::acquire(file);
  if (lock.outcome() == SaveLock::Outcome::HeldElsewhere) {
    Debug::error("Prefs: another copy of the game is using " + file.string() +
                 "; this one runs on an in-memory copy of it, so nothing is saved this run");
    return inMemory("another copy of the game is already using this save",
                    SqlitePrefsStore::readOnlySnapshot(file.string()));
  }
  if (!lock.held()) return unwritable(file, lock.reason());

  std::vector<std::string> notices;
  SqlitePrefsOpenResult opened = SqlitePrefsStore::open(file.string(), sharedObjects);
  if (opened.failure == PrefsOpenFailure::Damaged) {
    fs::path aside;
    std::string error;
    if (!moveAside(file, aside, error)) {
      Debug::error("Prefs: " + file.string() + " is damaged or not this game's (" + opened.reason +
                   ") and could not be moved aside (" + error + "); leaving it untouched" + kNothingSaved);
      return inMemory("the save " + file.string() + " is damaged and could not be set aside (" + error + ")");
    }
    Debug::error("Prefs: " + file.string() + " is damaged or not this game's (" + opened.reason +
                 "); moved it aside to " + aside.string() + " and starting a fresh store");
    notices.push_back("The saved game could not be used (" + opened.reason + "). It was kept as " + aside.string() +
                      " and a new save was started.");
    opened = SqlitePrefsStore::open(file.string(), sharedObjects);
    if (opened.failure == PrefsOpenFailure::Damaged) {
      Debug::error("Prefs: the fresh store at " + file.string() + " is unusable too (" + opened.reason + ")" +
                   kNothingSaved);
      return inMemory("a new save could not be started (" + opened.reason + ")", {}, std::move(notices));
    }
  }
  if (opened.failure == PrefsOpenFailure::Unwritable) {
    OpenedPrefs fallback = unwritable(file, opened.reason);
    notices.insert(notices.end(), fallback.notices.begin(), fallback.notices.end());
    fallback.notices = std::move(notices);
    return fallback;
  }

  syncDirectory(dir);
  opened.store->holdLock(std::move(lock));
  return OpenedPrefs{std::shared_ptr<PrefsStore>(std::move(opened.store)), file, true, std::move(notices)};
}

OpenedPrefs openGamePrefs(const std::string& dataDirOverride, const std::vector<std::string>& sharedObjects) {
  const fs::path dir = prefsDirectory(currentPrefsLocationInputs(dataDirOverride));
  if (dir.empty()) {
    Debug::error(std::string("Prefs: no data folder (HOME is not set and no data folder was given)") + kNothingSaved);
    return inMemory("there is no folder to save in (HOME is not set)");
  }
  return openPrefsFile(dir / prefsFileName, sharedObjects);
}

}  // namespace hp
