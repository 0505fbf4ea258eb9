/*
 * Builds the shop's buy dialog and the permission dialog as templates that create their objects
 * anew on each instantiation. Both start from one shared frame, a backdrop with a card on it, then
 * hang texts and buttons on the card and store pointers to them in the modal component on the
 * root. The modal's offer is not set while building, so the buy dialog's wording is filled in
 * later, on the first frame, from whatever the modal then holds. Button names matter as much as
 * the pointers, because the menu's key handling finds the buttons by name.
 */
#include "content/menu/menu_dialogs.h"

#include "content/menu/menu_ui.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/effects/aaa_feedbacks.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_screen_item.h"
#include "game/menukit/aaa_modal_buy.h"
#include "game/menukit/aaa_widgets.h"

namespace hp::content::menu {

using namespace ui;

namespace {

/// Writes what is on offer into the buy dialog's texts on its first frame: the item's shown
/// name, what an upgrade step adds, the price and the balance.
class BuyDialogTexts : public Component {
 public:
  Ref<QuorvelStudio::AAAModalBuy> dialog;
  Ref<Text> title;

  void start() override {
    QuorvelStudio::AAAModalBuy* modal = dialog.get();
    // The offer has to be in place before the first frame. Without a modal or an offer the texts
    // keep the empty strings they were built with.
    if (!modal || !modal->itemToBuy) return;
    const QuorvelStudio::IBuyable& offer = *modal->itemToBuy;
    std::string shown = offer.name;
    std::string what = shown;
    // The concrete type decides the wording. A screen item is called by its display name, or its
    // internal name when that is empty. An upgrade step adds its amount, so a title "Balance" with
    // an amount of 0.5 is offered as "Balance +0.5". Any other buyable keeps its plain name.
    if (const auto* item = dynamic_cast<const QuorvelStudio::AAAMenuScreenItem*>(&offer)) {
      shown = item->displayName.empty() ? item->name : item->displayName;
      what = shown;
    } else if (const auto* step = dynamic_cast<const QuorvelStudio::AAAMenuScreenAttribute*>(&offer)) {
      shown = step->title.empty() ? step->name : step->title;
      what = shown + " +" + trimmed(step->upgradeAmount);
    }
    const std::string price = std::to_string(offer.cost) + " coins";
    if (title) title->setText(shown);
    if (modal->areYouSureTextLabel) modal->areYouSureTextLabel->setText("Buy " + what + " for " + price + "?");
    if (modal->notEnoughFundsTextLabel) {
      modal->notEnoughFundsTextLabel->setText("Not enough coins: " + what + " costs " + price +
                                              ".\nRide a few more runs to earn them.");
    }
    if (modal->itemBoughtText) modal->itemBoughtText->setText(what + " is yours!");
  }

 private:
  static std::string trimmed(float value) {
    // std::to_string writes six decimals, so 2.5 arrives as "2.500000" and leaves as "2.5". For 10
    // the zeros are stripped only as far as the point, giving "10." and then "10", so zeros before
    // the point survive.
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
  }
};

// Without a parent the root is a plain object of the scene; with one it fills the parent. The card
// comes back through cardOut because callers put their contents on the card but their components
// on the root.
GameObject& dialogFrame(Scene& scene, Transform* parent, const std::string& name, GameObject*& cardOut) {
  GameObject& root = parent ? fill(scene, name, *parent) : scene.createObject(name);
  // The backdrop dims the menu and takes every press made beside the card.
  paint(fill(scene, name + "Backdrop", root.transform()), 0x000000, 0.6f);
  GameObject& body = card(scene, name + "Card", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 340});
  Image& face = *body.getComponent<Image>();
  // card() makes its image ignore the pointer and slightly transparent. A dialog needs the
  // opposite: presses on the card must stop there instead of reaching the backdrop, and the menu
  // must not show through the text.
  face.raycastTarget = true;
  face.color.a = 1;
  cardOut = &body;
  return root;
}

Scene& sceneOf(Transform* parent) { return parent ? parent->gameObject().scene() : World::current().activeScene(); }

}  // namespace

Template buyDialogTemplate(std::shared_ptr<const AudioClip> buySound) {
  // The lambda captures the shared pointer by value, so the clip stays alive for as long as the
  // template can still build dialogs.
  return Template("BuyDialog", [buySound](Transform* parent) -> GameObject& {
    Scene& scene = sceneOf(parent);
    GameObject* body = nullptr;
    GameObject& root = dialogFrame(scene, parent, "BuyDialog", body);
    Transform& c = body->transform();
    auto& dialog = root.addComponent<QuorvelStudio::AAAModalBuy>();
    auto& texts = root.addComponent<BuyDialogTexts>();
    texts.dialog = &dialog;
    texts.title = &label(box(scene, "DialogTitle", c, {0.5f, 0}, {0.5f, 0}, {0, 22}, {560, 52}), "", 38,
                         TextAlignment::MiddleCenter, colors::kAccent, true);
    // The three messages share one rectangle, 84 to 180 below the card's top, so only one of them
    // can be readable at a time.
    auto message = [&](const std::string& objectName) -> Text& {
      return label(box(scene, objectName, c, {0.5f, 0}, {0.5f, 0}, {0, 84}, {560, 96}), "", 24,
                   TextAlignment::MiddleCenter, colors::kText, true);
    };
    dialog.areYouSureTextLabel = &message("AreYouSureText");
    dialog.notEnoughFundsTextLabel = &message("NotEnoughFundsText");
    dialog.itemBoughtText = &message("ItemBoughtText");
    // The caption is pivoted on its right edge and the amount on its left, at 10 and 24 from the
    // middle. That keeps a gap of 14 between them however long the number grows.
    label(box(scene, "DialogBalanceLabel", c, {0.5f, 0}, {1, 0}, {10, 186}, {200, 30}), "YOUR COINS", 18,
          TextAlignment::MiddleRight, colors::kMuted, true);
    GameObject& balance = box(scene, "DialogBalance", c, {0.5f, 0}, {0, 0}, {24, 186}, {200, 30});
    label(balance, "", 22, TextAlignment::MiddleLeft, colors::kAccent, true);
    balance.addComponent<QuorvelStudio::AAACurrency>();
    // The buttons meet around the card's middle, their inner edges 12 to either side. They start
    // at 340 - 26 - 72 = 242, clear of the balance row that ends at 216.
    dialog.buyButton =
        &kitButton(scene, "BuyButton", c, {0.5f, 1}, {1, 1}, {-12, -26}, {230, 72}, "BUY", palette::kBuy, 30);
    dialog.closeButton =
        &kitButton(scene, "CloseButton", c, {0.5f, 1}, {0, 1}, {12, -26}, {230, 72}, "CLOSE", palette::kBack, 26);
    // Pressing Buy pings the till and gives the card a punch.
    auto& punch = body->addComponent<TweenAnimation>();
    punch.kind = TweenAnimationKind::PunchScale;
    punch.endValue = {0.08f, 0.08f, 0};
    punch.duration = 0.35f;
    // With autoplay off the card stays still when the dialog appears.
    punch.autoPlay = false;
    auto& feedbacks = body->addComponent<QuorvelStudio::AAAFeedbacks>();
    feedbacks.sound = buySound;
    dialog.feedbacks = &feedbacks;
    return root;
  });
}

Template permissionDialogTemplate() {
  return Template("PermissionDialog", [](Transform* parent) -> GameObject& {
    Scene& scene = sceneOf(parent);
    GameObject* body = nullptr;
    GameObject& root = dialogFrame(scene, parent, "PermissionDialog", body);
    Transform& c = body->transform();
    auto& dialog = root.addComponent<QuorvelStudio::AAAPermissionModal>();
    dialog.title = &label(box(scene, "PermissionTitle", c, {0.5f, 0}, {0.5f, 0}, {0, 22}, {560, 52}), "", 34,
                          TextAlignment::MiddleCenter, colors::kAccent, true);
    // There is no balance row here, so the message may be 130 high; it ends at 214, still above
    // the buttons at 242.
    dialog.main = &label(box(scene, "PermissionText", c, {0.5f, 0}, {0.5f, 0}, {0, 84}, {560, 130}), "", 22,
                         TextAlignment::MiddleCenter, colors::kText);
    dialog.okButton =
        &kitButton(scene, "OkButton", c, {0.5f, 1}, {1, 1}, {-12, -26}, {230, 72}, "OK", palette::kBuy, 30);
    // This name differs from the buy dialog's "CloseButton", so the key handling has to try both
    // names when backing out.
    dialog.closeButton = &kitButton(scene, "PermissionCloseButton", c, {0.5f, 1}, {0, 1}, {12, -26}, {230, 72}, "CLOSE",
                                    palette::kBack, 26);
    return root;
  });
}

}  // namespace hp::content::menu
