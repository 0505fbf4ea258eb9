#pragma once
// Opening the game's preference store: find the file, make its folder, set a damaged file aside,
// and keep the game running in memory when nothing can be written.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"

namespace hp {

struct OpenedPrefs {
  std::shared_ptr<PrefsStore> store;  // never null
  std::filesystem::path file;         // the database file; the leaderboard keeps its table there too
  bool persistent = false;            // false: an in-memory store, nothing is saved this run
  /// What the player must be told at start (a save set aside, nothing saved this run), one
  /// message each; the log has the details.
  std::vector<std::string> notices;
};

/// Opens (or creates) the store in this file. A damaged or foreign file is renamed, with its
/// -wal and -shm files, to "<file>.damaged-<UTC time>" and a fresh store is started in its place.
/// `sharedObjects` names the tables and indexes that other parts of the game keep in the file.
///
/// Runs on an in-memory store instead, saving nothing, when: the path or one of its side files
/// is not a plain file (never opened, never renamed); another process holds "<file>.lock" (a
/// second copy of the game); the file cannot be written (a copy of what it holds is used).
OpenedPrefs openPrefsFile(const std::filesystem::path& file, const std::vector<std::string>& sharedObjects);

/// The game's store in its data folder (see prefs_location.h); `dataDirOverride` replaces it.
OpenedPrefs openGamePrefs(const std::string& dataDirOverride, const std::vector<std::string>& sharedObjects);

}  // namespace hp
