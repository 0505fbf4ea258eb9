/*
 * Matches object names against the stored selection at awake; unset entries are skipped and
 * nothing is deactivated.
 */
#include "game/frontend/load_new_bike.h"

#include "engine/core/game_object.h"
#include "game/persistence/xp_settings.h"

namespace hp {

void LoadNewBike::awake() {
  for (const Ref<GameObject>& bike : bikes) {
    if (!bike || bike->name() != XPSettings::currentBike) continue;
    bike->setActive(true);
    if (isCrashBike) break;
  }
}

}  // namespace hp
