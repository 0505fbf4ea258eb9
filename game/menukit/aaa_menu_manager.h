#pragma once
// The one live manager of a menu scene: holds the balance in memory (re-read from the store
// every frame, or the starting currency while none is stored), the currency's display name and
// the menu screen set up most recently; switches between screens, opens the buy dialog and
// plays the kit's interface sounds on the audio source of its own object.
//
// Dialogs are modal: while one is open (a buy dialog, or a permission dialog registered here)
// no second one opens, and the dialog's backdrop takes the pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "game/menukit/aaa_menu_screen_item.h"

namespace hp {
class Camera;
class Canvas;
}  // namespace hp

namespace QuorvelStudio {

class AAAMenuScreen;
class AAAModalBuy;

class AAAMenuManager : public hp::Component {
 public:
  /// The live manager; reads as none once that manager is destroyed.
  static inline hp::Ref<AAAMenuManager> instance;

  /// Item models of the screens hang below its transform.
  hp::Ref<hp::Camera> mainCamera;
  std::shared_ptr<const hp::AudioClip> buttonSound;
  std::shared_ptr<const hp::AudioClip> buySound;
  std::shared_ptr<const hp::AudioClip> cashSound;
  /// Shown while no balance is stored; never written by itself.
  std::int32_t startingCurrency = 0;
  std::string currencyName = "Coins";
  std::int32_t currencyValue = 0;
  /// The buy dialog: an object carrying an AAAModalBuy.
  hp::Template modalBuyPrefab;
  /// Parent of the dialogs.
  hp::Ref<hp::Canvas> canvas;
  std::vector<AAAMenuItem> menus;
  /// The menu screen set up most recently.
  hp::Ref<AAAMenuScreen> currentSelectedMenu;

  void PlaySoundButtonPress();
  void PlaySoundBought();
  void PlaySoundCash();
  /// Hides every screen of `menus` and shows `menuToActivate`.
  void ShowThisMenu(hp::GameObject& menuToActivate);
  /// Opens the buy dialog for a copy of `item`. A bought menu item becomes the choice of the
  /// screen that opened the dialog when that screen is selectable (none without an opener).
  /// Null while another dialog is open.
  AAAModalBuy* ShowModal(const IBuyable& item, bool isAttribute, const AAAMenuScreen* opener = nullptr);

  /// A dialog registers itself while it is open; the menu's keys and screens ask for it.
  void setOpenDialog(hp::GameObject& dialog);
  hp::GameObject* openDialog() const;
  bool IsDialogOpen() const { return openDialog() != nullptr; }

  void awake() override;
  void update() override;

  /// The stored balance when there is one, otherwise the starting currency.
  void LoadBalance();

 private:
  void play(const std::shared_ptr<const hp::AudioClip>& clip);

  hp::Ref<hp::GameObject> openDialog_;
};

}  // namespace QuorvelStudio
