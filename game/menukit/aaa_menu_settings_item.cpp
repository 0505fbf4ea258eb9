/*
 * Keeps a toggle in step with a stored on/off setting. A change arrives at onToggleChanged, which
 * either writes it through AAASettings at once or, when asksFor says so, hands it to ask to open a
 * dialog. OnOkPressed then writes wantedToggleState, OnClosePressed writes nothing, and both drop
 * p and redraw from the store. p ties these together: while it is set, update leaves the toggle
 * alone.
 */
#include "game/menukit/aaa_menu_settings_item.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_modal_buy.h"

namespace QuorvelStudio {

namespace {

const char* word(bool value) { return value ? "True" : "False"; }

}  // namespace

void AAAMenuSettingsItem::start() {
  if (!m_Toggle) m_Toggle = gameObject().getComponent<hp::Toggle>();
  if (!m_Toggle) {
    hp::Debug::warning("AAAMenuSettingsItem on " + gameObject().name() + ": no toggle to show its setting on");
    return;
  }
  // Set before showStored, which returns early while this is false.
  listening_ = true;
  showStored();
  m_Toggle->onValueChanged.subscribe(this, &AAAMenuSettingsItem::onToggleChanged);
}

void AAAMenuSettingsItem::update() {
  // A dialog closed some other way (Escape, its backdrop) is a Close.
  if (p && p->gameObject().destroyPending()) p.reset();
  if (!isAsking()) showStored();
}

// With both flags set neither value asks: true is turned away by the first flag's test and false
// by the second's.
bool AAAMenuSettingsItem::asksFor(bool value) const {
  if (!popUp) return false;
  if (activateModalOnFalseOnly && value) return false;
  if (activateModalOnTrueOnly && !value) return false;
  return true;
}

void AAAMenuSettingsItem::onToggleChanged(bool value) {
  hp::Debug::log(std::string("The mouse click was released ") + word(!value));
  if (isAsking()) {
    // One question at a time: the toggle keeps showing the answer being asked about.
    m_Toggle->setIsOnWithoutNotify(wantedToggleState);
    return;
  }
  if (!asksFor(value)) {
    AAASettings::UpdateSettings(settings, value ? 1 : 0);
    showStored();
    return;
  }
  ask(value);
}

void AAAMenuSettingsItem::ask(bool value) {
  if (const AAAMenuManager* manager = AAAMenuManager::instance.get(); manager && manager->IsDialogOpen()) {
    hp::Debug::log("A dialog is already open; " + gameObject().name() + " keeps its setting");
    // The toggle has already flipped by the time its event arrives, so a refused change has to be
    // drawn back.
    showStored();
    return;
  }
  wantedToggleState = value;
  hp::GameObject& made = hp::instantiate(popUp, canvas ? &canvas->transform() : nullptr);
  auto* dialog = made.getComponent<AAAPermissionModal>();
  if (!dialog) {
    hp::Debug::error("The dialog template " + made.name() + " of " + gameObject().name() +
                     " carries no AAAPermissionModal; the setting stays as it is");
    hp::destroy(made);
    showStored();
    return;
  }
  p = dialog;
  // With a caller set, the dialog's own OK handler only plays its sound; closing the dialog on OK
  // is left to OnOkPressed here.
  dialog->parentCaller = &gameObject();
  if (dialog->title) dialog->title->setText(popUpTextHeader);
  if (dialog->main) dialog->main->setText(popUpTextMain);
  // Attached before the dialog's first frame, so these run before its own handlers.
  if (dialog->okButton) dialog->okButton->onClick.subscribe(this, &AAAMenuSettingsItem::OnOkPressed);
  if (dialog->closeButton) dialog->closeButton->onClick.subscribe(this, &AAAMenuSettingsItem::OnClosePressed);
  // While asking, the toggle shows the answer being asked about.
  if (m_Toggle) m_Toggle->setIsOnWithoutNotify(value);
}

void AAAMenuSettingsItem::OnOkPressed() {
  AAAPermissionModal* dialog = p.get();
  // A second press finds p already reset and does nothing.
  if (!dialog) return;
  hp::Debug::log(std::string("OK PRESSED ") + word(wantedToggleState));
  // Stored before showStored reads it back; in the other order the toggle would jump to the old
  // value.
  AAASettings::UpdateSettings(settings, wantedToggleState ? 1 : 0);
  hp::destroy(dialog->gameObject());
  p.reset();
  showStored();
}

void AAAMenuSettingsItem::OnClosePressed() {
  AAAPermissionModal* dialog = p.get();
  if (!dialog) return;
  hp::Debug::log(std::string("CLOSE PRESSED ") + word(wantedToggleState));
  hp::destroy(dialog->gameObject());
  p.reset();
  showStored();
}

void AAAMenuSettingsItem::showStored() {
  hp::Toggle* toggle = m_Toggle.get();
  if (!toggle || !listening_) return;
  const bool stored = AAASettings::GetSettings(settings);
  if (toggle->isOn() != stored) toggle->setIsOnWithoutNotify(stored);
}

}  // namespace QuorvelStudio
