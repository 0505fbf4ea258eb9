/*
 * Builds the shop where boosts are upgraded: the catalogue's items on the left, the selected
 * item's numbers on the right, and two popups over both. An XPMenuItemManager on the card is the
 * centre of it all. The builder stores the labels, sliders, upgrade buttons and popups in its
 * pointers, and the item and popup buttons call its methods. Selection is shared through its
 * `currentPressedButton`, which GearNumbers reads every frame to write the figures beside the
 * bars. The video buttons work apart from the manager, with their own reward and caption
 * components.
 */
#include "content/menu/gear_panel.h"

#include <string>

#include "content/gear/gear_catalogue.h"
#include "content/hud/binding_hint.h"
#include "content/menu/main_menu.h"
#include "content/menu/menu_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/frontend/xp_item.h"
#include "game/frontend/xp_menu_item_manager.h"
#include "game/frontend/xp_menu_world_manager.h"
#include "game/monetisation/rewarded_ads.h"
#include "game/monetisation/rewarded_ads_button.h"
#include "game/monetisation/video_widgets.h"
#include "game/stage/fire_fx_controller.h"

namespace hp::content::menu {

using namespace ui;

namespace {

constexpr float kCardWidth = 1000, kCardHeight = 600;
/// What a rewarded video watched from the shop pays.
constexpr std::int32_t kGearVideoCoins = 25;

/// A glow behind `owner` that pulses while it is on: the effect FireFXController switches.
void glowBehind(Scene& scene, GameObject& owner, Vec2 size, unsigned rgb) {
  GameObject& holder = scene.createObject(owner.name() + "Effect", &owner.transform());
  // The controller sits on the holder, which stays active, and not on the glow, which gets
  // switched off. The glow has to be larger than its owner to show round it: 350 by 110 round a
  // 330 by 96 item leaves 10 units at the sides and 7 above and below.
  auto& fire = holder.addComponent<FireFXController>();
  GameObject& glow = box(scene, owner.name() + "Glow", holder.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  paint(glow, rgb, 0.35f, 18).raycastTarget = false;
  loopingPulse(glow, Vec3(1.06f, 1.14f, 1), 0.45f, Ease::InOutSine);
  fire.particle = &glow;
  glow.setActive(false);
}

// A bar for display only: dragging and interaction are both off, and the slider shows its value
// through the fill child. The radius of 9 is half the height of 18, so the ends are round.
Slider& bar(Scene& scene, const std::string& name, Transform& parent, Vec2 position, float width, unsigned rgb) {
  GameObject& track = box(scene, name, parent, {0, 0}, {0, 0}, position, {width, 18});
  paint(track, 0x0b1420, 1, 9);
  auto& slider = track.addComponent<Slider>();
  slider.draggable = false;
  slider.setInteractable(false);
  GameObject& fillObject = fill(scene, name + "Fill", track.transform());
  paint(fillObject, rgb, 1, 9).raycastTarget = false;
  slider.fillRect = fillObject.getComponent<RectTransform>();
  return slider;
}

/// A popup over the shop: a dimming backdrop that takes the pointer and a small card.
/// The numbers beside the bars: uses of the capacity, and the bonus.
class GearNumbers : public Component {
 public:
  Ref<XPMenuItemManager> shop;
  Ref<Text> uses;
  Ref<Text> bonus;
  // Polling the selected item means that a new selection or a bought upgrade shows up without any
  // event. With nothing selected the texts stay as they were. Adding 0.5 before the cast rounds to
  // the nearest whole number, so a damage of 12.5 reads "+13%"; this holds for values from zero
  // up.
  void update() override {
    const XPItem* item = shop ? shop->currentPressedButton.get() : nullptr;
    if (!item) return;
    set(uses.get(), std::to_string(item->startingAmount) + " / " + std::to_string(item->maxAmount));
    set(bonus.get(), "+" + std::to_string(int(item->damage + 0.5f)) + "%");
  }

 private:
  // Text is set only when it differs, since this runs every frame. A missing label is skipped.
  static void set(Text* text, const std::string& value) {
    if (text && text->text() != value) text->setText(value);
  }
};

/// A rewarded video for coins: the caption says so while a video is ready, and that there is
/// none otherwise.
class VideoForCoins : public Component {
 public:
  Ref<Button> button;
  Ref<Text> caption;
  std::string offer;
  void update() override {
    // Asked every frame because a video can become ready or run out while the shop is open. The
    // button's state and its caption come from the same answer, so they cannot disagree.
    const bool ready = RewardedAds::videoReady();
    if (Button* b = button.get()) b->setInteractable(ready);
    const std::string shown = ready ? offer : std::string(RewardedAdsButton::kNoVideoCaption);
    if (Text* t = caption.get(); t && t->text() != shown) t->setText(shown);
  }
};

void videoForCoinsButton(Scene& scene, Transform& parent, const std::string& name, Vec2 anchor, Vec2 position) {
  // The anchor doubles as the pivot, so the button lies inside the corner it is anchored to: {0,
  // 1} with {30, -20} puts its lower left corner 30 units in and 20 up. The caption starts empty
  // and is filled by VideoForCoins on its first update.
  Button& watch = kitButton(scene, name, parent, anchor, anchor, position, {300, 62}, "", palette::kNext, 19);
  auto& reward = watch.gameObject().addComponent<UnlockForCash>();
  reward.coins = kGearVideoCoins;
  Ref<UnlockForCash> plays = &reward;
  watch.onClick.subscribe([plays] {
    if (plays) plays->PlayVID();
  });
  auto& caption = watch.gameObject().addComponent<VideoForCoins>();
  caption.button = &watch;
  caption.caption = &labelOf(watch);
  // The offer is made from the same constant as the payout above, so the caption always names the
  // sum set on the reward.
  caption.offer = "WATCH A VIDEO: +" + std::to_string(kGearVideoCoins) + " COINS";
}

// The popup starts both inactive and fully transparent, so whoever opens it has to activate the
// layer and raise the group's alpha. `cardOut` receives the card to put the contents in.
CanvasGroup& popup(Scene& scene, Transform& parent, const std::string& name, GameObject*& cardOut) {
  GameObject& layer = fill(scene, name, parent);
  auto& group = layer.addComponent<CanvasGroup>();
  group.alpha = 0;
  paint(fill(scene, name + "Backdrop", layer.transform()), 0x000000, 0.55f, 18);
  cardOut = &card(scene, name + "Card", layer.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 260});
  // The card lets the pointer through, so a press beside its buttons lands on the backdrop, which
  // has no handler, and goes no further to the shop below.
  paint(*cardOut, palette::kCard, 1, 18).raycastTarget = false;
  layer.setActive(false);
  return group;
}

}  // namespace

XPMenuItemManager& buildGearPanel(Scene& scene, MainMenuParts& parts, Transform& root) {
  // `parts.worldMenu` must be set before this call. In return the function fills in `parts.gear`
  // and the world menu's `playerGear`.
  XPMenuWorldManager& worldMenu = *parts.worldMenu;
  TweenAnimation& panel = fadingPanel(scene, root, "Gear", false);
  worldMenu.playerGear = &panel;
  GameObject& body =
      card(scene, "GearCard", panel.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {kCardWidth, kCardHeight});
  body.getComponent<RectTransform>()->shrinkToFit = true;
  Transform& c = body.transform();
  label(box(scene, "GearTitle", c, {0.5f, 0}, {0.5f, 0}, {0, 14}, {600, 56}), "GEAR", 40, TextAlignment::MiddleCenter,
        colors::kAccent, true);
  label(box(scene, "GearHint", c, {0.5f, 0}, {0.5f, 0}, {0, 66}, {900, 30}),
        "Boosts add their bonus to every trick while they last. In a run: keys 1, 2, 3 or tap their cards.", 18,
        TextAlignment::MiddleCenter, colors::kMuted);
  worldButton(scene, worldMenu, "GearCloseButton", c, {0.5f, 1}, {0.5f, 1}, {0, -20}, {240, 62}, "CLOSE",
              palette::kBack);
  videoForCoinsButton(scene, c, "GearWatchForCoins", {0, 1}, {30, -20});

  auto& shop = body.addComponent<XPMenuItemManager>();
  shop.shopMenu = Menus::GEAR;
  shop.xpMenuWorldManager = &worldMenu;
  parts.gear = &shop;

  // The boosts.
  float y = 112;
  // Items are 96 high and 112 apart, so three start at 112, 224 and 336 and end at 432. A fourth
  // would reach 544 and run into the video button, whose top is at 600 - 20 - 62 = 518.
  for (const GearItem& gear : gearCatalogue()) {
    Button& itemButton =
        kitButton(scene, "GearItem_" + gear.name, c, {0, 0}, {0, 0}, {30, y}, {330, 96}, "", palette::kBack, 22);
    GameObject& object = itemButton.gameObject();
    object.setTag("MenuItemButton");
    // The button's own centred caption is switched off, because the name and price labels below
    // take its place.
    if (GameObject* plain = scene.find(object.name() + "Label", true)) plain->setActive(false);
    glowBehind(scene, object, {350, 110}, gear.colour);
    GameObject& swatch = box(scene, object.name() + "Key", object.transform(), {0, 0.5f}, {0, 0.5f}, {14, 0}, {58, 58});
    paint(swatch, gear.colour, 1, 12).raycastTarget = false;
    // What the boost is on in a run, as the player has it bound.
    const RideAction action = *boostAction(gear.slot);
    // The slot's action is dereferenced without a check, so each catalogue item needs a slot that
    // `boostAction` knows. The lambda copies the action because it outlives this pass of the loop.
    bindHint(label(fill(scene, object.name() + "KeyText", swatch.transform()), actionHint(action), 30,
                   TextAlignment::MiddleCenter, 0x14202e, true),
             [action] { return actionHint(action); });
    label(box(scene, object.name() + "Name", object.transform(), {0, 0}, {0, 0}, {88, 14}, {230, 34}), gear.displayName,
          24, TextAlignment::MiddleLeft, colors::kText, true);
    label(box(scene, object.name() + "Price", object.transform(), {0, 0}, {0, 0}, {88, 50}, {230, 30}),
          std::to_string(gear.cost) + " coins an upgrade", 17, TextAlignment::MiddleLeft, colors::kMuted);
    auto& item = object.addComponent<XPItem>();
    describeShopItem(gear, item);
    Ref<XPMenuItemManager> owner = &shop;
    Ref<XPItem> pressed = &item;
    // The references are copied into the handler, and a press does nothing if either is empty.
    itemButton.onClick.subscribe([owner, pressed] {
      if (owner && pressed) owner->ItemButtonPressed(pressed.get());
    });
    // The first catalogue item is selected from the start, so the numbers have something to show
    // before any press. Later items find the place taken.
    if (!shop.currentPressedButton) shop.currentPressedButton = &item;
    y += 112;
  }

  // The selected boost's numbers.
  GameObject& statsObject = box(scene, "GearStats", c, {0, 0}, {0, 0}, {400, 112}, {570, 336});
  // The panel starts 40 units right of the items, which end at 360, and its right edge at 970
  // leaves the same 30 unit margin as on the left.
  paint(statsObject, 0x0b1420, 0.5f, 16).raycastTarget = false;
  shop.itemStatsDisplay = &statsObject.addComponent<CanvasGroup>();
  Transform& s = statsObject.transform();
  shop.nameLabel = &label(box(scene, "GearName", s, {0, 0}, {0, 0}, {22, 12}, {520, 40}), "", 30,
                          TextAlignment::MiddleLeft, colors::kAccent, true);
  shop.infoText = &label(box(scene, "GearInfo", s, {0, 0}, {0, 0}, {22, 52}, {520, 30}), "", 18,
                         TextAlignment::MiddleLeft, colors::kText);
  struct Line {
    const char* title;
    ItemUpgrade upgrade;
  };
  // The order here is the order on screen. Each line goes through two switches below, one for its
  // display and one for its button, so a new upgrade kind needs a case in both.
  const Line lines[] = {{"USES A RUN", ItemUpgrade::Ammo},
                        {"COOLDOWN", ItemUpgrade::Cooldown},
                        {"LASTS", ItemUpgrade::Duration},
                        {"BONUS", ItemUpgrade::Damage}};
  auto& numbers = statsObject.addComponent<GearNumbers>();
  numbers.shop = &shop;
  float lineY = 100;
  // Lines are 44 high and 58 apart, so the four start at 100, 158, 216 and 274, and the last ends
  // at 318 inside the 336 high panel.
  for (const Line& line : lines) {
    const std::string kind(toString(line.upgrade));
    label(box(scene, "GearLine_" + kind, s, {0, 0}, {0, 0}, {22, lineY}, {170, 44}), line.title, 20,
          TextAlignment::MiddleLeft, colors::kMuted, true);
    switch (line.upgrade) {
      case ItemUpgrade::Ammo: {
        // An offset of 13 centres the 18 high bar in the 44 high line.
        Slider& amount = bar(scene, "GearUses", s, {200, lineY + 13}, 170, colors::kAccent);
        shop.amountLeftSlider = &amount;
        glowBehind(scene, amount.gameObject(), {190, 40}, colors::kAccent);
        numbers.uses = &label(box(scene, "GearUsesValue", s, {0, 0}, {0, 0}, {380, lineY}, {70, 44}), "", 19,
                              TextAlignment::MiddleRight, colors::kText, true);
        break;
      }
      case ItemUpgrade::Cooldown:
      case ItemUpgrade::Duration: {
        // Both times are shown as plain text and differ only in which of the manager's pointers
        // they fill. The box is 52 high, so it starts 4 units above the 44 high line to stay
        // centred on it.
        Text& value = label(box(scene, "GearValue_" + kind, s, {0, 0}, {0, 0}, {200, lineY - 4}, {130, 52}), "", 20,
                            TextAlignment::MiddleCenter, colors::kText, true);
        (line.upgrade == ItemUpgrade::Cooldown ? shop.cooldownText : shop.durationText) = &value;
        glowBehind(scene, value.gameObject(), {120, 54}, colors::kAccent);
        break;
      }
      case ItemUpgrade::Damage: {
        Slider& bonus = bar(scene, "GearBonus", s, {200, lineY + 13}, 170, 0xff7a3d);
        // This bar and the limit below it share a width of 170 and a maximum of 100, so their
        // fills can be compared directly.
        bonus.setMaxValue(100);
        shop.damageSlider = &bonus;
        glowBehind(scene, bonus.gameObject(), {190, 40}, 0xff7a3d);
        numbers.bonus = &label(box(scene, "GearBonusValue", s, {0, 0}, {0, 0}, {380, lineY}, {70, 44}), "", 19,
                               TextAlignment::MiddleRight, colors::kText, true);
        // The bonus the upgrades stop at, as a thin bar below it.
        Slider& limit = bar(scene, "GearBonusMax", s, {200, lineY + 34}, 170, colors::kMuted);
        // `bar` makes every track 18 high, so the height is cut down afterwards. The bonus bar
        // ends at lineY + 31, which leaves 3 units between the two.
        limit.gameObject().getComponent<RectTransform>()->sizeDelta.y = 4;
        limit.setMaxValue(100);
        shop.damageSliderMax = &limit;
        break;
      }
    }
    Button& up =
        kitButton(scene, "GearUpgrade_" + kind, s, {1, 0}, {1, 0}, {-20, lineY}, {96, 44}, "+", palette::kBuy, 26);
    // The plus buttons get no click handler here; they are only handed to the manager.
    switch (line.upgrade) {
      case ItemUpgrade::Ammo: shop.ammoButton = &up; break;
      case ItemUpgrade::Cooldown: shop.cooldownButton = &up; break;
      case ItemUpgrade::Duration: shop.durationButton = &up; break;
      case ItemUpgrade::Damage: shop.damageButton = &up; break;
    }
    lineY += 58;
  }

  // The purchase popup and the refusal.
  GameObject* buyCard = nullptr;
  // The popups are created after the list and the numbers because they have to cover them. They
  // fill the shop's card, not the whole screen.
  shop.buyPopupDisplay = &popup(scene, c, "GearBuyPopup", buyCard);
  label(box(scene, "GearBuyTitle", buyCard->transform(), {0.5f, 0}, {0.5f, 0}, {0, 24}, {480, 44}), "UPGRADE?", 32,
        TextAlignment::MiddleCenter, colors::kAccent, true);
  shop.popUpCost = &label(box(scene, "GearBuyCost", buyCard->transform(), {0.5f, 0}, {0.5f, 0}, {0, 78}, {480, 44}), "",
                          26, TextAlignment::MiddleCenter, colors::kText, true);
  Ref<XPMenuItemManager> owner = &shop;
  // Opposite pivots put the two buttons on either side of the centre: BUY spans -220 to -10 and
  // CLOSE 10 to 220.
  Button& confirm = kitButton(scene, "GearBuyConfirm", buyCard->transform(), {0.5f, 1}, {1, 1}, {-10, -24}, {210, 66},
                              "BUY", palette::kBuy);
  confirm.onClick.subscribe([owner] {
    // The call carries no item or upgrade, so the manager itself has to know which purchase is
    // waiting for confirmation.
    if (owner) owner->DoBuyFinalPressed();
  });
  shop.buyConfirmButton = &confirm;
  Button& cancel = kitButton(scene, "GearBuyCancel", buyCard->transform(), {0.5f, 1}, {0, 1}, {10, -24}, {210, 66},
                             "CLOSE", palette::kBack);
  cancel.onClick.subscribe([owner] {
    if (owner) owner->ClosePopups();
  });
  GameObject* noCashCard = nullptr;
  shop.noCashPopupDisplay = &popup(scene, c, "GearNoCashPopup", noCashCard);
  label(box(scene, "GearNoCashText", noCashCard->transform(), {0.5f, 0}, {0.5f, 0}, {0, 40}, {480, 90}),
        "Not enough coins yet.\nRide a few more runs!", 26, TextAlignment::MiddleCenter, colors::kText, true);
  // The two buttons differ in width, so their centres are uneven: the video button spans -245 to
  // 55 and OK 75 to 245. That leaves a gap of 20 and 15 units at each side of the 520 wide card.
  videoForCoinsButton(scene, noCashCard->transform(), "GearNoCashWatch", {0.5f, 1}, {-95, -24});
  Button& okay = kitButton(scene, "GearNoCashClose", noCashCard->transform(), {0.5f, 1}, {0.5f, 1}, {160, -24},
                           {170, 66}, "OK", palette::kBack);
  okay.onClick.subscribe([owner] {
    if (owner) owner->ClosePopups();
  });
  return shop;
}

}  // namespace hp::content::menu
