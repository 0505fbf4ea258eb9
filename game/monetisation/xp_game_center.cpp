/*
 * Opens the leaderboard, keeps its button in step with the game services, and removes objects on
 * particular platforms.
 */
#include "game/monetisation/xp_game_center.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/services/services.h"

namespace hp {

namespace {

// Destroys the whole object, so other components on it go too.
void removeOn(Component& remover, RuntimePlatform platform) {
  if (Application::platform() != platform) return;
  Debug::log("Removing " + remover.gameObject().name() + " on " + std::string(toString(platform)));
  destroy(remover.gameObject());
}

}  // namespace

void XPGameCenter::start() {
  if (openOnStart) Open();
}

void XPGameCenter::Open() {
  GameServices& services = Services::gameServices();
  if (services.isInitialised()) {
    services.showLeaderboard();
  } else {
    // The request is not remembered: once the services are running, Open has to be called again to
    // show the leaderboard.
    Debug::log("Game services are not running yet; starting them");
    services.initialise();
  }
}

void XPGameCenterButton::update() {
  GameObject* button = leaderboardButton.get();
  if (!button) return;
  const bool running = Services::gameServices().isInitialised();
  // Compared first so that the object is switched only on a change, not on each update.
  if (button->activeSelf() != running) button->setActive(running);
}

void XPRemoveIfAndroid::start() { removeOn(*this, RuntimePlatform::Android); }

void XPRemoveIfIos::awake() { removeOn(*this, RuntimePlatform::IOS); }

void XPRemoveIfOSX::awake() { removeOn(*this, RuntimePlatform::MacOS); }

}  // namespace hp
