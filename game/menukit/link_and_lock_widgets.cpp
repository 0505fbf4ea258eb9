/*
 * Handles a press that opens a web address, reads an unlock flag on enable, and polls a button
 * each frame to label it.
 */
#include "game/menukit/link_and_lock_widgets.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/menukit/aaa_menu.h"
#include "game/persistence/xp_settings.h"

namespace hp {

AAALink::AAALink() : _link(XPSettings::PrivacyPolicyLink) {}

void AAALink::Pressed() {
  if (_link.empty()) return;
  Debug::log("laoding" + _link);
  Application::openURL(_link);
}

// Only a stored 1 counts as unlocked, and a flag changed while this is enabled goes unnoticed
// until the next enable.
void CheckIfUnlocked::onEnable() { unlocked = QuorvelStudio::AAAMenu::GetIntPlayerPreference(prefToCheck) == 1; }

void ShowIfButtonLocked::start() { textGo = gameObject().getComponent<Text>(); }

void ShowIfButtonLocked::update() {
  if (!button || !textGo) return;
  const std::string shown = button->interactable() ? std::string() : std::string("Locked");
  if (textGo->text() != shown) textGo->setText(shown);
}

}  // namespace hp
