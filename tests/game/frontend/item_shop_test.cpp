/*
 * Exercises shop items and the shop that sells their upgrades, with a preferences store holding
 * both the item values and the coins. Items are built first and load or store their values under
 * keys made from their names. The shop is then wired to labels, sliders, popups and buttons, and a
 * purchase runs in two calls: one offers a kind of upgrade, the next confirms it and charges.
 * Button visibility, flames and fades follow in later frames, so tests run frames before checking
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/frontend/xp_item.h"
#include "game/frontend/xp_menu_item_manager.h"
#include "game/frontend/xp_menu_world_manager.h"
#include "game/menukit/aaa_menu.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/stage/fire_fx_controller.h"
#include "tests/game/persistence/persistence_fixture.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using QuorvelStudio::AAAMenuManager;

class ItemTest : public test::PersistenceTest {
 protected:
  // The scope delays waking until this function returns, so the name and the values set by the
  // callback are in place when the item builds its keys and touches the store. Set afterwards,
  // they would come too late. The callback is a plain function pointer, so a lambda passed here
  // cannot capture anything.
  XPItem& item(const std::string& name, void (*scene)(XPItem&) = nullptr) {
    ConstructionScope scope(*world);
    XPItem& made = make("Item" + name).addComponent<XPItem>();
    made.name = name;
    if (scene) scene(made);
    return made;
  }
};

TEST_F(ItemTest, AFirstCreationStoresEveryValueAndALaterOneReadsThemBack) {
  item("Wax", [](XPItem& i) {
    i.startingAmount = 2;
    i.cost = 40;
    i.startCooldown = 8;
    i.startDuration = 3;
    i.damage = 30;
    i.unlocked = true;
  });
  const std::pair<const char*, PrefsValue> stored[] = {
      {"item_Wax_startingAmount", 2},       {"item_Wax_amountLeft", 2},  {"item_Wax_cost", 40},
      {"item_Wax_duration", 3.0f},          {"item_Wax_cooldown", 8.0f}, {"item_Wax_damage", 30.0f},
      {"item_Wax_pointsForUsing", 100},     {"item_Wax_unlocked", 1},    {"item_Wax_unlockedAtStart", 0},
      {"item_Wax_resetAmountEveryGame", 1},
  };
  for (const auto& [key, value] : stored) {
    SCOPED_TRACE(key);
    EXPECT_EQ(store().value(key), std::optional<PrefsValue>(value));
  }
  // The store is changed behind the first item's back, so the second one can only get 4 by reading
  // it: the first was given 8 and an untouched item has 5.
  store().setFloat("item_Wax_cooldown", 4.0f);
  store().setInt("item_Wax_unlocked", 2);  // only 1 is unlocked
  XPItem& again = item("Wax");
  EXPECT_EQ(again.startingAmount, 2);
  EXPECT_EQ(again.cost, 40);
  EXPECT_FLOAT_EQ(again.cooldown, 4.0f);
  EXPECT_FLOAT_EQ(again.damage, 30.0f);
  EXPECT_FALSE(again.unlocked);
}

TEST_F(ItemTest, ItemsKeepTheirOwnKeysAndANamelessOneStoresNothing) {
  XPItem& wax = item("Wax");
  XPItem& horn = item("Horn");
  wax.SetCooldownLeft();
  EXPECT_FLOAT_EQ(store().getFloat("item_Wax_cooldown"), 4.0f);
  EXPECT_FLOAT_EQ(store().getFloat("item_Horn_cooldown"), 5.0f);
  EXPECT_FLOAT_EQ(horn.cooldown, 5.0f);

  // An empty name must not produce shared keys. The upgrade still works in memory, from 55 to 65,
  // while the number of entries stays the same.
  const std::size_t before = store().entries().size();
  XPItem& nameless = item("", [](XPItem& i) { i.damage = 55; });
  nameless.SetDamageLeft();
  EXPECT_EQ(store().entries().size(), before);
  EXPECT_FLOAT_EQ(nameless.damage, 65.0f);
}

TEST_F(ItemTest, UpgradesStopAtTheirLimitsAndNeverPassThem) {
  XPItem& wax = item("Wax");
  EXPECT_FALSE(wax.canUpgrade(ItemUpgrade::Duration));  // 5 is already beyond the maximum of 1
  // A value that starts past its maximum is left alone, not pulled back to it: the duration stays
  // 5 although the limit is 1.
  wax.SetDurationLeft();
  EXPECT_FLOAT_EQ(wax.duration, 5.0f);
  // Each upgrade takes one second off the starting 5. The repeated 1 at the end is a call made at
  // the limit, which must change nothing.
  for (float expected : {4.0f, 3.0f, 2.0f, 1.0f, 1.0f}) {
    wax.SetCooldownLeft();
    EXPECT_FLOAT_EQ(wax.cooldown, expected);
  }
  EXPECT_FALSE(wax.canUpgrade(ItemUpgrade::Cooldown));
  for (int i = 0; i < 5; ++i) wax.SetAmountLeft(true, true, 0);
  EXPECT_EQ(wax.startingAmount, 6);
  EXPECT_EQ(store().getInt("item_Wax_startingAmount"), 6);
  // Using up more than is there ends at zero, not at a negative amount.
  wax.SetAmountLeft(false, false, 10);
  EXPECT_EQ(wax.amountLeft, 0);
}

// The shop on the world menu's gear panel: two items, Wax selected, a menu manager with coins.
class ShopTest : public ItemTest {
 protected:
  // Order matters here. The menu manager and both items exist before the shop, and the world menu
  // already shows the items page, because the shop lights the selected item's flames only on that
  // page. The static instance is cleared first so that no manager from an earlier test is still
  // registered.
  void SetUp() override {
    ItemTest::SetUp();
    AAAMenuManager::instance.reset();
    make("MenuManager").addComponent<AAAMenuManager>();
    worldMenu = &make("XPMenuWorldManager").addComponent<XPMenuWorldManager>();
    worldMenu->currentMenu = Menus::ITEMS;
    wax = &shopItem("Wax");
    horn = &shopItem("Horn");
    // With a duration of 5 this leaves Horn room to grow, while Wax keeps a limit of 1 and cannot.
    // The duration button tests rely on that contrast.
    horn->maxDuration = 9;
    {
      // The inner block ends before the frame below, so the shop wakes with its references filled
      // in and then gets its first update.
      ConstructionScope scope(*world);
      GameObject& object = make("Shop");
      shop = &object.addComponent<XPMenuItemManager>();
      shop->nameLabel = &text("Name");
      shop->infoText = &text("Info");
      shop->cooldownText = &text("Cooldown");
      shop->durationText = &text("Duration");
      shop->popUpCost = &text("PopUpCost");
      withFire(text("Cooldown").gameObject());
      shop->amountLeftSlider = &make("Amount").addComponent<Slider>();
      shop->damageSlider = &make("Damage").addComponent<Slider>();
      shop->damageSlider->setMaxValue(100);
      shop->damageSliderMax = &make("DamageMax").addComponent<Slider>();
      shop->damageSliderMax->setMaxValue(100);
      shop->itemStatsDisplay = &make("Stats").addComponent<CanvasGroup>();
      shop->buyPopupDisplay = &popup("BuyPopup");
      shop->noCashPopupDisplay = &popup("NoCashPopup");
      shop->ammoButton = &button("AmmoButton");
      shop->cooldownButton = &button("CooldownButton");
      shop->durationButton = &button("DurationButton");
      shop->damageButton = &button("DamageButton");
      shop->buyConfirmButton = &button("BuyConfirm");
      shop->currentPressedButton = wax;
    }
    frame();
  }
  void TearDown() override {
    // The world goes first, so objects being destroyed can still reach the instance.
    ItemTest::TearDown();
    AAAMenuManager::instance.reset();
  }

  XPItem& shopItem(const std::string& name) {
    ConstructionScope scope(*world);
    GameObject& object = make("Button" + name);
    object.setTag("MenuItemButton");
    object.addComponent<Button>();
    XPItem& made = object.addComponent<XPItem>();
    made.name = name;
    made.unlocked = true;
    made.cost = 100;
    withFire(object);
    return made;
  }
  // Builds owner, effect and flames as a chain of children and returns the flames, which start
  // switched off. Their name is the owner's name plus "Flames", so ButtonWax gets ButtonWaxFlames;
  // the lookups in the tests depend on this pattern.
  GameObject& withFire(GameObject& owner) {
    GameObject& effect = make(owner.name() + "Fire", &owner.transform());
    auto& fire = effect.addComponent<FireFXController>();
    fire.particle = &make(owner.name() + "Flames", &effect.transform());
    fire.particle->setActive(false);
    return *fire.particle;
  }
  Text& text(const std::string& name) {
    // Asking twice for a name gives the same label, which is how the flames get attached to the
    // cooldown text already handed to the shop. The search includes inactive objects.
    if (GameObject* existing = scene().find(name, true)) return *existing->getComponent<Text>();
    return make(name).addComponent<Text>();
  }
  Button& button(const std::string& name) { return make(name).addComponent<Button>(); }
  CanvasGroup& popup(const std::string& name) {
    GameObject& object = make(name);
    // A popup starts closed in both senses, inactive and fully transparent, so a test that finds
    // it active knows the shop opened it.
    object.setActive(false);
    auto& group = object.addComponent<CanvasGroup>();
    group.alpha = 0;
    return group;
  }
  bool flames(const XPItem& i) { return scene().find("Button" + i.name + "Flames", true)->activeSelf(); }
  // The fallback of -1 keeps a missing balance apart from a balance that was spent down to 0.
  int coins() { return store().getInt("AAA_currency", -1); }
  void offerAndConfirm(const std::string& kind) {
    shop->BuyItemPressed(kind);
    shop->DoBuyFinalPressed();
  }

  XPMenuWorldManager* worldMenu = nullptr;
  XPItem* wax = nullptr;
  XPItem* horn = nullptr;
  XPMenuItemManager* shop = nullptr;
};

TEST_F(ShopTest, TheExactPriceBuysAndOneCoinLessIsRefusedWithTheNoCashPopup) {
  store().setInt("AAA_currency", 99);
  offerAndConfirm("damage");
  EXPECT_EQ(coins(), 99);
  EXPECT_FLOAT_EQ(wax->damage, 20.0f);
  EXPECT_TRUE(shop->noCashPopupDisplay->gameObject().activeSelf());
  // Popups close by fading, so they stay active for a while. Thirty frames are enough for the fade
  // to end and the object to be switched off.
  frames(30);
  EXPECT_FALSE(shop->buyPopupDisplay->gameObject().activeSelf());
  shop->ClosePopups();
  frames(30);
  EXPECT_FALSE(shop->noCashPopupDisplay->gameObject().activeSelf());

  store().setInt("AAA_currency", 100);
  // The price is 100, so a balance equal to it must pass the check and leave 0. Damage rises by
  // one step of 10, from 20 to 30, in memory and in the store.
  offerAndConfirm("damage");
  EXPECT_EQ(coins(), 0);
  EXPECT_FLOAT_EQ(wax->damage, 30.0f);
  EXPECT_FLOAT_EQ(store().getFloat("item_Wax_damage"), 30.0f);
  EXPECT_FALSE(shop->noCashPopupDisplay->gameObject().activeSelf());
}

TEST_F(ShopTest, CooldownUpgradesGoDownToTheLimitThenTheButtonHides) {
  store().setInt("AAA_currency", 1000);
  // Four purchases at 100 each take 1000 down to 600. The frame after each one lets the shop
  // refresh its buttons, which is why the cooldown button is hidden once the value reaches 1.
  for (float expected : {4.0f, 3.0f, 2.0f, 1.0f}) {
    offerAndConfirm("cooldown");
    frame();
    EXPECT_FLOAT_EQ(store().getFloat("item_Wax_cooldown"), expected);
  }
  EXPECT_FALSE(shop->cooldownButton->gameObject().activeSelf());
  EXPECT_EQ(shop->cooldownText->text(), "1\n secs");
  EXPECT_EQ(coins(), 600);
  // At the limit nothing more is offered or charged.
  offerAndConfirm("cooldown");
  EXPECT_EQ(coins(), 600);
  EXPECT_TRUE(scene().find("CooldownFlames", true)->activeSelf());  // the one-shot effect
}

// The confirm button stays on screen while its popup fades: a second press must not buy again.
TEST_F(ShopTest, APurchaseChargesOnceHoweverOftenConfirmIsPressed) {
  store().setInt("AAA_currency", 1000);
  shop->BuyItemPressed("ammo");
  // Capturing starts after the offer, so the count covers the confirm presses alone. The first
  // press uses up the offer and disables the button; 900 coins and one log entry show that the
  // later presses did nothing. A new offer enables it again.
  test::LogCapture log;
  shop->DoBuyFinalPressed();
  frame();
  shop->DoBuyFinalPressed();
  shop->DoBuyFinalPressed();
  EXPECT_EQ(coins(), 900);
  EXPECT_EQ(wax->startingAmount, 4);
  EXPECT_FALSE(shop->buyConfirmButton->interactable());
  EXPECT_EQ(log.count("buying "), 1);
  shop->BuyItemPressed("ammo");
  EXPECT_TRUE(shop->buyConfirmButton->interactable());
}

// An upgrade that applies nothing takes nothing.
TEST_F(ShopTest, AnUnknownOrEmptyKindIsRefusedBeforeAnyCoinIsTaken) {
  store().setInt("AAA_currency", 1000);
  for (const char* kind : {"", "speed", "Damage"}) {
    SCOPED_TRACE(kind);
    // Setting the field directly skips the check made when an offer is opened, so BuyItem has to
    // refuse by itself. The second half goes through the normal entry. "Damage" is in the list
    // because kinds are case-sensitive.
    shop->currentItemBeingBought = kind;
    EXPECT_FALSE(shop->BuyItem());
    EXPECT_EQ(coins(), 1000);
    shop->BuyItemPressed(kind);
    EXPECT_FALSE(shop->isOffering());
  }
}

TEST_F(ShopTest, UpgradeButtonsShowForTheSelectedItemEveryFrame) {
  frame();
  EXPECT_FALSE(shop->durationButton->gameObject().activeSelf());  // Wax: 5 s is past its limit of 1
  shop->ItemButtonPressed(horn);
  frame();
  EXPECT_TRUE(shop->durationButton->gameObject().activeSelf());  // Horn may grow to 9 s
  EXPECT_EQ(shop->nameLabel->text(), "Horn");
  shop->ItemButtonPressed(wax);
  frame();
  EXPECT_FALSE(shop->durationButton->gameObject().activeSelf());
}

TEST_F(ShopTest, TheSelectionBurnsOnlyWhileTheShopsMenuIsOnShow) {
  EXPECT_TRUE(flames(*wax));
  // A change of selection moves the flames at once, without a frame, whereas a change of menu is
  // noticed in the next update. Horn burns again on return, so the selection outlives the time
  // away.
  shop->ItemButtonPressed(horn);
  EXPECT_FALSE(flames(*wax));
  EXPECT_TRUE(flames(*horn));
  worldMenu->currentMenu = Menus::PLAYER;
  frame();
  EXPECT_FALSE(flames(*horn));
  scene().find("ButtonHornFlames", true)->setActive(true);
  frame();
  EXPECT_FALSE(flames(*horn));  // off every frame while away
  worldMenu->currentMenu = Menus::ITEMS;
  frame();
  EXPECT_TRUE(flames(*horn));
}

TEST_F(ShopTest, ButtonsOfLockedItemsCannotBeUsedAndStatsFadeIn) {
  horn->unlocked = false;
  // Locking an item after setup does not reach its button by itself in this test; the explicit
  // call applies it.
  shop->UpdateInteractive();
  EXPECT_FALSE(scene().find("ButtonHorn", true)->getComponent<Button>()->interactable());
  EXPECT_TRUE(scene().find("ButtonWax", true)->getComponent<Button>()->interactable());
  frames(30);
  EXPECT_FLOAT_EQ(shop->itemStatsDisplay->alpha, 1.0f);
}

}  // namespace
}  // namespace hp
