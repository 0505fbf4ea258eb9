#include "game/persistence/xp_user_settings.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/preference_keys.h"

namespace hp {

namespace {
const std::string& graphicsKey() {
  static const std::string key(prefkeys::kGraphics);
  return key;
}
}  // namespace

int XPUserSettings::storedFrameRate() { return Prefs::getInt(graphicsKey(), 1) == 0 ? 30 : 60; }

// The stored choice is the player's: the toggle shows it and its frame rate applies at once (the
// game manager applies it again to every run).
void XPUserSettings::start() {
  if (!Prefs::hasKey(graphicsKey())) {
    Prefs::setInt(graphicsKey(), 1);
    isHighGraphics = true;
  } else {
    isHighGraphics = Prefs::getInt(graphicsKey(), 1) != 0;
    Time::setTargetFrameRate(storedFrameRate());
  }
  showOnToggle();
}

void XPUserSettings::ToggleGraphics(bool value) {
  if (value) {
    Time::setTargetFrameRate(60);
    Prefs::setInt(graphicsKey(), 1);
    isHighGraphics = true;
  } else {
    Time::setTargetFrameRate(30);
    isHighGraphics = false;
    Prefs::setInt(graphicsKey(), 0);
  }
  showOnToggle();
}

// Showing the value is not a change of it: the toggle's own event stays quiet, so the binding
// back to ToggleGraphics cannot loop.
void XPUserSettings::showOnToggle() {
  if (!t) {
    Debug::warning("XPUserSettings on " + gameObject().name() + ": no graphics toggle set");
    return;
  }
  t->setIsOnWithoutNotify(isHighGraphics);
}

}  // namespace hp
