#include "content/menu/prize_widget.h"

#include "content/menu/economy.h"
#include "content/menu/main_menu.h"
#include "content/menu/menu_ui.h"
#include "content/menu/modal_popup.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/monetisation/rewarded_ads_button.h"
#include "game/monetisation/xp_panel_prize.h"

namespace hp::content::menu {

using namespace ui;

namespace {

void buildPopup(Scene& scene, MainMenuParts& parts, XPPanelPrize& panel) {
  PopupFrame frame = popupFrame(scene, *parts.canvas, "PrizePopup", {580, 430});
  Transform& card = *frame.card;
  label(box(scene, "PrizePopupTitle", card, {0.5f, 0}, {0.5f, 0}, {0, 20}, {540, 56}), "FREE PRIZE!", 44,
        TextAlignment::MiddleCenter, colors::kAccent, true);
  coinArt(scene, "PrizeCoin", card, {0.5f, 0}, {0.5f, 0}, {0, 84}, 86);
  panel.prizeAmountLabel = &label(box(scene, "PrizeAmount", card, {0.5f, 0}, {0.5f, 0}, {0, 182}, {540, 44}), "", 28,
                                  TextAlignment::MiddleCenter, colors::kText, true);
  Ref<XPPanelPrize> target = &panel;
  Button& collect = button(scene, kPrizeCollectButton, card, {0.5f, 1}, {1, 1}, {-10, -112}, {240, 68}, "COLLECT",
                           palette::kBuy, [target] {
                             if (target) target->HideFreePrize(true);
                           });
  Button& close = button(scene, kPrizeCloseButton, card, {0.5f, 1}, {0, 1}, {10, -112}, {240, 68}, "CLOSE",
                         palette::kBack, [target] {
                           if (target) target->HideFreePrize(false);
                         });
  // The doubling video: its caption and availability are its own; a video watched to the end
  // collects the prize twice over.
  Button& doubling =
      button(scene, kPrizeDoubleButton, card, {0.5f, 1}, {0.5f, 1}, {0, -26}, {500, 68}, "", palette::kNext, {});
  auto& video = doubling.gameObject().addComponent<RewardedAdsButton>();
  video.videoType = VideoType::PRIZE;
  video.fontSizeA = 26;
  video.fontSizeB = 20;
  video.parent = &frame.popup->gameObject();
  video.prizePanel = &panel;
  panel.rewardedAdsButton = &video;
  panel.prizePopup = &frame.popup->gameObject().addComponent<CanvasGroup>();
  frame.popup->confirm = &collect.gameObject();
  frame.popup->cancel = &close.gameObject();
}

}  // namespace

XPPanelPrize& addPrizeWidget(MainMenuParts& parts) {
  Scene& scene = *parts.scene;
  // One row, so the column keeps room for the widgets below it; the title's box ends where the
  // countdown's begins, so a larger text size shrinks it back rather than under the countdown.
  GameObject& widget = addHomeWidget(parts, "PrizeCard", 64);
  paint(widget, palette::kCard, 0.88f, 16).raycastTarget = false;
  ConstructionScope scope(scene.world());
  label(box(scene, "PrizeTitle", widget.transform(), {0, 0.5f}, {0, 0.5f}, {18, 0}, {170, 44}), "FREE PRIZE IN", 20,
        TextAlignment::MiddleLeft, colors::kText, true);
  auto& panel = widget.addComponent<XPPanelPrize>();
  panel.prizes = economy::freePrizes();
  panel.countTimerLabel =
      &label(box(scene, "PrizeCountdown", widget.transform(), {1, 0.5f}, {1, 0.5f}, {-18, 0}, {150, 44}), "", 28,
             TextAlignment::MiddleRight, colors::kAccent, true);
  // Over the whole card, whose countdown is empty while a prize is due.
  Ref<XPPanelPrize> target = &panel;
  Button& open = button(scene, kFreePrizeButton, widget.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {344, 52},
                        "OPEN YOUR FREE PRIZE", palette::kBuy, [target] {
                          if (target) target->ShowFreePrizePopUp(true);
                        });
  open.gameObject().setActive(false);
  panel.prizeButton = &open.gameObject();
  buildPopup(scene, parts, panel);
  return panel;
}

}  // namespace hp::content::menu
