/*
 * Builds the prize popup for the loading screen and the component that runs it. The popup's panel
 * and its empty amount text are made first, then handed to LoadingCountDown together with the
 * possible prizes. The continue button calls back into that component, which closes the loop
 * between the two.
 */
#include "content/menu/economy.h"
#include "content/menu/menu_ui.h"
#include "content/menu/modal_popup.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/typewriter_text.h"
#include "game/gameflow/loading_count_down.h"

namespace hp::content {

using namespace ui;

void addLoadingPrize(Scene& scene, Transform& root) {
  ConstructionScope scope(scene.world());
  menu::PopupFrame frame = menu::popupFrame(scene, root, "PrizePanel", {620, 470});
  Transform& card = *frame.card;
  label(box(scene, "PrizePanelTitle", card, {0.5f, 0}, {0.5f, 0}, {0, 22}, {580, 56}), "A PRIZE FOR YOU!", 44,
        TextAlignment::MiddleCenter, colors::kAccent, true);
  // A little pile of coins, the top one bouncing in.
  menu::coinArt(scene, "PrizeCoinLeft", card, {0.5f, 0}, {0.5f, 0}, {-70, 112}, 64);
  menu::coinArt(scene, "PrizeCoinRight", card, {0.5f, 0}, {0.5f, 0}, {70, 112}, 64);
  GameObject& top = menu::coinArt(scene, "PrizeCoinTop", card, {0.5f, 0}, {0.5f, 0}, {0, 88}, 92);
  auto& bounce = top.addComponent<TweenAnimation>();
  bounce.kind = TweenAnimationKind::PunchScale;
  // Strength of the punch per axis: 0.18 on x and y, and none on z because the coin is a flat
  // image.
  bounce.endValue = Vec3(0.18f, 0.18f, 0);
  bounce.duration = 0.9f;
  Text& amount = label(box(scene, "PrizeAmountText", card, {0.5f, 0}, {0.5f, 0}, {0, 196}, {580, 90}), "", 76,
                       TextAlignment::MiddleCenter, colors::kAccent, true);
  // The text starts empty and is typed out at 8 characters a second, so a four-character amount
  // takes about half a second.
  amount.gameObject().addComponent<TypewriterText>().charactersPerSecond = 8;
  label(box(scene, "PrizeAmountNote", card, {0.5f, 0}, {0.5f, 0}, {0, 288}, {580, 36}), "coins for your balance", 24,
        TextAlignment::MiddleCenter, colors::kText);

  auto& prize = scene.createObject("LoadingPrize").addComponent<LoadingCountDown>();
  // The component receives the popup's own object, not the card inside it, so it acts on the whole
  // popup.
  prize.prizePanel = &frame.popup->gameObject();
  prize.prizeText = &amount;
  prize.amountsForPrize = economy::loadingPrizes();
  prize.shouldShowPrize = true;
  // The button's callback holds a Ref and tests it, so a press after the component is gone does
  // nothing.
  Ref<LoadingCountDown> loads = &prize;
  Button& go = button(scene, "PrizeContinueButton", card, {0.5f, 1}, {0.5f, 1}, {0, -30}, {300, 76}, "CONTINUE",
                      menu::palette::kNext, [loads] {
                        if (loads) loads->ButtonPressedLoad();
                      });
  // Confirm and cancel name the same button, so both inputs lead on and the popup has no separate
  // way out.
  frame.popup->confirm = &go.gameObject();
  frame.popup->cancel = &go.gameObject();
}

}  // namespace hp::content
