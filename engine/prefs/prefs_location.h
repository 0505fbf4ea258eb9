#pragma once
// Where the game keeps its preference file on each desktop platform.
#include <filesystem>
#include <string>

namespace hp {

struct PrefsLocationInputs {
  std::string dataDirOverride;  // the --data-dir option; empty when not given
  std::string xdgDataHome;      // $XDG_DATA_HOME, empty when unset
  std::string home;             // $HOME, empty when unset
  bool macOS = false;
};

inline constexpr const char* prefsFileName = "prefs.sqlite3";

/// The folder the preference file lives in, or an empty path when none can be worked out.
std::filesystem::path prefsDirectory(const PrefsLocationInputs& inputs);
/// The inputs of this process: its environment and platform, with the given override.
PrefsLocationInputs currentPrefsLocationInputs(const std::string& dataDirOverride = "");

}  // namespace hp
