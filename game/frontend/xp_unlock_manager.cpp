/*
 * Reads each record's stored flag once at start, switches the matching control on or off, and
 * notes ownership in the record's `unlocked` field, which CheckIfUnlocked searches later. The game
 * manager is asked first, because its isMobile decides which of a record's two controls is
 * switched.
 */
#include "game/frontend/xp_unlock_manager.h"

#include "engine/core/debug.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/menukit/aaa_menu.h"

namespace hp {

void XPUnlockManager::start() {
  bool isMobile = false;
  if (XPGameManager::instance) {
    isMobile = XPGameManager::instance->isMobile;
  } else {
    Debug::warning("XPUnlockManager: no game manager; using the desktop controls");
  }
  for (Prefs& record : prefs) {
    // Only a stored value of exactly 1 counts as owned.
    const bool owned = QuorvelStudio::AAAMenu::GetIntPlayerPreference(record.unlockPrefName) == 1;
    GameObject* control = (isMobile ? record.sceneObjectMobile : record.sceneObject).get();
    if (!control) Debug::warning("XPUnlockManager: no control set for \"" + record.unlockPrefName + "\"");
    if (owned) {
      if (record.leftButtonIcon) {
        if (XPUIMan::instance) {
          XPUIMan::instance->ShowLeftButtonInfo();
        } else {
          Debug::warning("XPUnlockManager: no heads-up display for the left-button hint");
        }
      }
      // Set even when the control is missing, so the trick still answers as unlocked.
      record.unlocked = true;
      if (control) control->setActive(true);
    } else if (control) {
      control->setActive(false);
    }
  }
}

bool XPUnlockManager::CheckIfUnlocked(const std::string& name) const {
  for (const Prefs& record : prefs) {
    // A locked record does not end the search, since a later one with the same name may be
    // unlocked.
    if (record.unlockPrefName == name && record.unlocked) return true;
  }
  return false;
}

}  // namespace hp
