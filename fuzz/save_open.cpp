// fuzz-links: engine_prefs
// Opening a save made of any bytes: the game always gets a usable store, never crashes, never
// leaves the file both in place and refused; a save that opened as persistent keeps a write.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/debug.h"
#include "engine/prefs/game_prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"

namespace {

namespace fs = std::filesystem;

// Every write of the store waits for the disk; in memory-backed /dev/shm that costs nothing.
const fs::path& scratchDir() {
  static const fs::path dir = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    return base / ("halfpipe-fuzz-save-" + std::to_string(::getpid()));
  }();
  return dir;
}

const std::vector<std::string>& sharedObjects() {
  static const std::vector<std::string> names{"leaderboard", "leaderboard_by_board"};
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (hp::Debug::setConsoleEnabled(false), true);
  (void)quiet;
  fs::remove_all(scratchDir());
  fs::create_directories(scratchDir());
  const fs::path file = scratchDir() / "prefs.sqlite3";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

  {
    hp::OpenedPrefs opened = hp::openPrefsFile(file, sharedObjects());
    if (!opened.store) __builtin_trap();
    opened.store->setInt("AAA_currency", 77);
    if (opened.store->getInt("AAA_currency") != 77) __builtin_trap();
    (void)opened.store->entries();
    if (!opened.persistent) return 0;
    // A write the file refused is an error line and the run goes on in memory; that is allowed.
    const auto* sqlite = dynamic_cast<const hp::SqlitePrefsStore*>(opened.store.get());
    if (!sqlite) __builtin_trap();
    if (!sqlite->writable()) return 0;
  }
  const hp::OpenedPrefs reopened = hp::openPrefsFile(file, sharedObjects());
  if (!reopened.persistent || !reopened.notices.empty()) __builtin_trap();
  if (reopened.store->getInt("AAA_currency") != 77) __builtin_trap();
  return 0;
}
