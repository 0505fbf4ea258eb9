/*
 * Picks the preference folder from plain inputs, so the choice itself reads no environment;
 * currentPrefsLocationInputs gathers those inputs first. The override wins, then the platform's
 * own location, and an empty path means no base folder was known.
 */
#include "engine/prefs/prefs_location.h"

#include <cstdlib>

#include "engine/core/debug.h"

namespace hp {

std::filesystem::path prefsDirectory(const PrefsLocationInputs& inputs) {
  if (!inputs.dataDirOverride.empty()) return std::filesystem::path(inputs.dataDirOverride);
  if (inputs.macOS) {
    // An empty home would leave a relative path, Library/Application Support/halfpipe, under the
    // working directory.
    if (inputs.home.empty()) return {};
    return std::filesystem::path(inputs.home) / "Library" / "Application Support" / "halfpipe";
  }
  // A relative XDG_DATA_HOME is invalid and would follow the working directory around.
  if (!inputs.xdgDataHome.empty()) {
    if (std::filesystem::path(inputs.xdgDataHome).is_absolute()) {
      return std::filesystem::path(inputs.xdgDataHome) / "halfpipe";
    }
    Debug::warning("Prefs: ignoring XDG_DATA_HOME \"" + inputs.xdgDataHome + "\", which is not an absolute path");
  }
  if (inputs.home.empty()) return {};
  return std::filesystem::path(inputs.home) / ".local" / "share" / "halfpipe";
}

PrefsLocationInputs currentPrefsLocationInputs(const std::string& dataDirOverride) {
  PrefsLocationInputs inputs;
  inputs.dataDirOverride = dataDirOverride;
  // getenv returns null for an unset variable, and a std::string must not be assigned null.
  if (const char* xdg = std::getenv("XDG_DATA_HOME")) inputs.xdgDataHome = xdg;
  if (const char* home = std::getenv("HOME")) inputs.home = home;
#if defined(__APPLE__)
  inputs.macOS = true;
#endif
  return inputs;
}

}  // namespace hp
