#pragma once
// A settings entry: a toggle bound to one of the kit's on/off settings. It shows the stored
// setting and stores the player's change. An entry may ask first through the permission dialog
// and apply the change only on OK, asking always, only when switching off, or only when
// switching on.
//
// The entry acts on the toggle's change of value, not on the pointer: a press dragged off the
// toggle changes nothing, and keys or replays that flip the toggle are heard as well. Whenever
// no question is open the toggle shows the stored setting, so after OK or Close toggle and store
// agree.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "game/persistence/aaa_settings.h"

namespace hp {
class Canvas;
class Toggle;
}  // namespace hp

namespace QuorvelStudio {

class AAAPermissionModal;

class AAAMenuSettingsItem : public hp::Component {
 public:
  /// Found on the entry's own object at the first frame when not set.
  hp::Ref<hp::Toggle> m_Toggle;
  SettingsEnum settings = SettingsEnum::MUSIC;
  /// A permission dialog template (an object carrying an AAAPermissionModal); when set, a change
  /// asks first.
  hp::Template popUp;
  /// The dialog open for this entry.
  hp::Ref<AAAPermissionModal> p;
  /// Parent of the dialog.
  hp::Ref<hp::Canvas> canvas;
  std::string popUpTextHeader;
  std::string popUpTextMain;
  /// Ask only when the setting is being switched off.
  bool activateModalOnFalseOnly = false;
  /// Ask only when the setting is being switched on (a consent, a tutorial to ride again).
  bool activateModalOnTrueOnly = false;
  /// The value waiting for confirmation.
  bool wantedToggleState = false;

  /// True while a question is open.
  bool isAsking() const { return p.get() != nullptr; }

  void OnOkPressed();
  void OnClosePressed();

  void start() override;
  void update() override;

 private:
  void onToggleChanged(bool value);
  bool asksFor(bool value) const;
  void ask(bool value);
  void showStored();

  bool listening_ = false;
};

}  // namespace QuorvelStudio
