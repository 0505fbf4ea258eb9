#pragma once
// Opening the game's preference store: find the file, make its folder, set a damaged file aside,
// and keep the game running in memory when nothing can be written.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/prefs.h"

namespace hp {

struct OpenedPrefs {
  std::shared_ptr<PrefsStore> store;  // never null
  std::filesystem::path file;         // the database file; the leaderboard keeps its table there too
  bool persistent = false;            // false: an in-memory store, nothing is saved this run
};

/// Opens (or creates) the store in this file. A damaged or foreign file is renamed, with its
/// -wal and -shm files, to "<file>.damaged-<UTC time>" and a fresh store is started in its place.
OpenedPrefs openPrefsFile(const std::filesystem::path& file);

/// The game's store in its data folder (see prefs_location.h); `dataDirOverride` replaces it.
OpenedPrefs openGamePrefs(const std::string& dataDirOverride = "");

}  // namespace hp
