#pragma once
// The gear shop: a row of item buttons (each carrying an XPItem), the selected item's stats and
// four upgrades sold for coins (more uses, a shorter cooldown, a longer boost, a bigger bonus).
// The selected item's fire effect burns while the shop's menu is on show.
//
// Every purchase charges once: the confirm button is disabled by its first press, and the
// upgrade's kind and limit are checked before any coin is taken. The upgrade buttons show and
// hide from the selected item every frame, so an item at its limit hides a button that the
// next item shows again.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/frontend/xp_item.h"
#include "game/frontend/xp_menu_world_manager.h"

namespace hp {

class Button;
class CanvasGroup;
class Slider;
class Text;

class XPMenuItemManager : public Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  std::vector<Ref<GameObject>> buttons;
  std::vector<Ref<XPItem>> buttonsAsItems;
  /// The selected item; the first item found stands in when the scene sets none.
  Ref<XPItem> currentPressedButton;
  /// The upgrade kind offered in the open purchase popup.
  std::string currentItemBeingBought;
  float speedOfSliderAnimation = 2;
  /// The world menu's menu this shop shows on.
  Menus shopMenu = Menus::ITEMS;

  Ref<Text> nameLabel;
  Ref<Text> infoText;
  Ref<Text> cooldownText;
  Ref<Text> durationText;
  Ref<Text> popUpCost;
  Ref<Slider> amountLeftSlider;
  Ref<Slider> damageSlider;
  Ref<Slider> damageSliderMax;
  Ref<CanvasGroup> itemStatsDisplay;
  Ref<CanvasGroup> buyPopupDisplay;
  Ref<CanvasGroup> noCashPopupDisplay;
  Ref<Button> ammoButton;
  Ref<Button> cooldownButton;
  Ref<Button> durationButton;
  Ref<Button> damageButton;
  /// The purchase popup's confirm button; disabled by its first press until the next offer.
  Ref<Button> buyConfirmButton;
  Ref<XPMenuWorldManager> xpMenuWorldManager;

  void ItemButtonPressed(XPItem* item);
  void BuyItemPressed(const std::string& kind);
  void DoBuyFinalPressed();
  void ClosePopups();
  /// The purchase of the offered upgrade for the selected item; true when bought.
  bool BuyItem();
  void UpdateInteractive();

  /// An upgrade is on offer and not yet confirmed.
  bool isOffering() const { return offering_; }

  void awake() override;
  void start() override;
  void update() override;
  /// A shop put away takes its popups with it: an offer is not left waiting for the next visit.
  void onDisable() override;

 private:
  void showItem(const XPItem& item);
  void showUpgradeButtons(const XPItem& item);
  void setSelectionEffect(XPItem& item, bool on);
  void playOneShot(ItemUpgrade upgrade);

  bool offering_ = false;
  bool refusedForCoins_ = false;
  bool selectionEffectOn_ = false;
};

}  // namespace hp
