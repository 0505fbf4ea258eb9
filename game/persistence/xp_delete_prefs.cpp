/*
 * Empties the preference store at the first start() and skips later ones through a static flag.
 */
#include "game/persistence/xp_delete_prefs.h"

#include "engine/core/debug.h"
#include "engine/prefs/prefs.h"

namespace hp {

void XPDeletePrefs::start() {
  if (hasDeleted) return;
  Prefs::deleteAll();
  hasDeleted = true;
  Debug::log("Deleted all player preferences");
}

}  // namespace hp
