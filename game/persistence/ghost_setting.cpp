/*
 * Reads and writes the ghost switch directly in the preference store without a cache, so a change
 * shows at the next call.
 */
#include "game/persistence/ghost_setting.h"

#include "engine/prefs/prefs.h"
#include "game/persistence/preference_keys.h"

namespace hp {

bool ghostEnabled() {
  const std::string key = prefkeys::menuKitKey(prefkeys::kGhostSetting);
  return !Prefs::hasKey(key) || Prefs::getInt(key, 1) == 1;
}

void setGhostEnabled(bool on) { Prefs::setInt(prefkeys::menuKitKey(prefkeys::kGhostSetting), on ? 1 : 0); }

}  // namespace hp
