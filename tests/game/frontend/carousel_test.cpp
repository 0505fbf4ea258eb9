/*
 * Plays through a shop-like carousel: arrow keys page between models, the main button either
 * confirms an owned model or opens a buy panel, and the panel's buttons complete or drop the
 * purchase. The world menu's current step decides which carousel listens, while the controller's
 * buy mode blocks paging and the main button. Coins, ownership and the chosen model live in the
 * preferences, so the tests set these first and read them back afterwards. Button presses are
 * handed straight to the controller, and a frame follows where the visible state has to catch up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/frontend/menu_button_controller.h"
#include "game/frontend/menu_script.h"
#include "game/frontend/xp_menu_world_manager.h"
#include "game/menukit/aaa_menu.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/ride/item_stats.h"
#include "tests/game/persistence/persistence_fixture.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using QuorvelStudio::AAAMenuManager;

// A place carousel of City (free), Beach (300) and Snow (500) on the world menu's place step,
// with its main button, buy panel (Buy, No), cancel panel (OK) and celebration.
class CarouselTest : public test::PersistenceTest {
 protected:
  void SetUp() override {
    PersistenceTest::SetUp();
    // The instance is static and outlives a test, so it is cleared before a new manager is made
    // and again in TearDown.
    AAAMenuManager::instance.reset();
    world->sceneManager().registerScene("Loader", [](Scene&) {});
    make("MenuManager").addComponent<AAAMenuManager>();
    worldMenu = &make("XPMenuWorldManager").addComponent<XPMenuWorldManager>();
    // The places carousel reacts only on this step of the world menu.
    worldMenu->currentMenu = Menus::WORLD;
    places = &carousel("Places3D", MenuType::course, {{"City", 0, true}, {"Beach", 300, false}, {"Snow", 500, false}});
    {
      // Holds back waking until the scope ends, so the controller starts with its carousel, button
      // names and panels already set.
      ConstructionScope scope(*world);
      GameObject& main = make("PlaceMenuButton");
      main.addComponent<Button>();
      caption = &make("Caption", &main.transform()).addComponent<Text>();
      controller = &main.addComponent<MenuButtonController>();
      controller->menuType = MenuType::course;
      controller->menuScript = places;
      controller->mainButtonName = "PlaceMenuButton";
      controller->buyButtonName = "PlaceBuy";
      controller->noButtonName = "PlaceNo";
      controller->okButtonName = "PlaceOK";
      controller->activeButtonText = "OK";
      controller->panelBuy = &hidden("PanelBuy");
      controller->panelCancel = &hidden("PanelCancel");
      controller->panelLocked = &hidden("PanelLocked");
      controller->effects = &hidden("Celebration");
    }
    // Lets the carousel and the controller start, so each test begins with the first model on
    // show.
    frame();
  }
  void TearDown() override {
    PersistenceTest::TearDown();
    AAAMenuManager::instance.reset();
  }

  struct Model {
    const char* name;
    int cost;
    bool free;
  };
  MenuScript& carousel(const std::string& name, MenuType type, const std::vector<Model>& models) {
    ConstructionScope scope(*world);
    GameObject& holder = make(name);
    auto& made = holder.addComponent<MenuScript>();
    made.menuType = type;
    for (const Model& model : models) {
      GameObject& car = make(model.name, &holder.transform());
      // A base angle other than zero, so that turning back to it can be told from a reset to 0.
      car.transform().setLocalEulerAngles({0, 30, 0});
      auto& stats = car.addComponent<LevelStats>();
      stats.cost = model.cost;
      stats.isAlreadyUnlocked = model.free;
      // The order of this list is the paging order, and index counts along it.
      made.menuCars.push_back({&car});
    }
    return made;
  }
  GameObject& hidden(const std::string& name) {
    GameObject& object = make(name);
    object.setActive(false);
    return object;
  }
  // The controller goes by the object's name, so a button that is not in the scene is simply made.
  // The search includes inactive objects.
  void click(const std::string& name) {
    GameObject* existing = scene().find(name, true);
    controller->ButtonClicked(existing ? *existing : make(name));
  }
  // A full press and release over two frames, so each call counts as one press and pages by at
  // most one model.
  void key(KeyCode code) {
    Input::pressKey(code);
    frame();
    Input::releaseKey(code);
    frame();
  }
  std::string shown(const MenuScript& c) { return c.currentCar ? c.currentCar->name() : std::string(); }
  // The default of -1 tells a balance that was never stored from a real 0.
  int coins() { return Prefs::getInt("AAA_currency", -1); }

  XPMenuWorldManager* worldMenu = nullptr;
  MenuScript* places = nullptr;
  MenuButtonController* controller = nullptr;
  Text* caption = nullptr;
};

TEST_F(CarouselTest, ArrowsPageAndStopAtBothEnds) {
  EXPECT_EQ(shown(*places), "City");
  key(KeyCode::LeftArrow);
  EXPECT_EQ(places->index, 0);
  key(KeyCode::RightArrow);
  key(KeyCode::RightArrow);
  // A third press with only two models to the right: City, Beach, Snow, then it stays on Snow
  // instead of wrapping round to City.
  key(KeyCode::RightArrow);
  EXPECT_EQ(shown(*places), "Snow");
  EXPECT_FALSE(scene().find("City", true)->activeSelf());
  // With both arrows down in the same frame the index stays at 2; acting on the left one alone
  // would give 1.
  Input::pressKey(KeyCode::LeftArrow);
  Input::pressKey(KeyCode::RightArrow);
  frame();
  EXPECT_EQ(places->index, 2);
  EXPECT_EQ(Prefs::getInt("CourseIndexInMenu"), 2);
  // Paging remembers the position but chooses nothing.
  EXPECT_FALSE(Prefs::hasKey("CourseSelected"));
}

TEST_F(CarouselTest, OnlyTheCarouselOnShowPages) {
  // Both carousels exist at once, and the same key must move only the one whose type fits the
  // current step.
  MenuScript& riders = carousel("Riders3D", MenuType::player, {{"Dom", 0, true}, {"Anna", 0, true}});
  frame();
  key(KeyCode::RightArrow);
  EXPECT_EQ(places->index, 1);
  EXPECT_EQ(riders.index, 0);
  worldMenu->currentMenu = Menus::PLAYER;
  key(KeyCode::RightArrow);
  EXPECT_EQ(places->index, 1);
  EXPECT_EQ(riders.index, 1);
}

TEST_F(CarouselTest, AModelLeavingTheShowTurnsBackAndTheShownOneTurns) {
  frames(60);
  // About 5 degrees in one second, from 30 to 35. The tolerance also takes in the frame run by
  // SetUp, worth roughly 0.08 degrees.
  EXPECT_NEAR(scene().find("City", true)->transform().localEulerAngles().y, 35.0f, 0.2f);
  key(KeyCode::RightArrow);
  EXPECT_NEAR(scene().find("City", true)->transform().localEulerAngles().y, 30.0f, 0.01f);
}

TEST_F(CarouselTest, ItOpensOnTheChoiceAndAnOddIndexOrNoModelsAreSaidOnce) {
  // Stored before the carousel is made, because the choice is read when it opens.
  Prefs::setString("AAA_Places_SelectedMenuItem", "Snow");
  MenuScript& again = carousel("Again3D", MenuType::course, {{"City", 0, true}, {"Beach", 0, true}, {"Snow", 0, true}});
  frame();
  EXPECT_EQ(shown(again), "Snow");

  test::LogCapture log;
  // Index 40 is pulled back to 2, the last of three, so later frames find nothing to warn about.
  // The empty carousel stays empty, yet it too warns only once in three frames.
  again.index = 40;
  frames(3);
  EXPECT_EQ(again.index, 2);
  MenuScript& empty = carousel("Empty3D", MenuType::course, {});
  frames(3);
  EXPECT_FALSE(empty.currentCar);
  EXPECT_EQ(log.count(LogLevel::Warning, "outside"), 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "no models"), 1);
}

// Bought on the carousel, owned on the menu screen: one bought flag, one choice, the kit's.
TEST_F(CarouselTest, BuyingWithTheExactPriceOwnsAndChoosesTheModelForTheNextRun) {
  // Exactly the price of Beach, the lowest balance that may buy it; 300 - 300 leaves 0.
  Prefs::setInt("AAA_currency", 300);
  key(KeyCode::RightArrow);
  EXPECT_EQ(caption->text(), "Buy");
  EXPECT_TRUE(controller->panelLocked->activeSelf());
  // On a model not yet owned, the main button only opens the buy panel; no coins move until
  // PlaceBuy.
  click("PlaceMenuButton");
  EXPECT_TRUE(controller->inBuyMode);
  EXPECT_TRUE(controller->panelBuy->activeSelf());
  // The main button is disabled on the next update, not within the click.
  frame();
  EXPECT_FALSE(controller->mainButton->interactable());
  key(KeyCode::RightArrow);
  EXPECT_EQ(shown(*places), "Beach");  // no paging under the buy panel
  click("PlaceBuy");
  frame();
  EXPECT_EQ(coins(), 0);
  // Ownership is stored under the name with the "AAA_" prefix; the bare name must stay unused, or
  // there would be two records of one purchase.
  EXPECT_EQ(Prefs::getInt("AAA_Beach"), 1);
  EXPECT_FALSE(Prefs::hasKey("Beach"));
  EXPECT_EQ(QuorvelStudio::AAAMenu::GetSelectedLevel(), "Beach");
  EXPECT_EQ(caption->text(), "OK");
  EXPECT_FALSE(controller->inBuyMode);
  EXPECT_TRUE(controller->effects->activeSelf());
  // 302 frames, just over 5 s, after which the celebration has hidden itself.
  frames(5 * 60 + 2);
  EXPECT_FALSE(controller->effects->activeSelf());

  // Beach is owned now, so the same button confirms it and sets the level to load.
  click("PlaceMenuButton");
  EXPECT_EQ(XPSettings::CurrentLevelToLoad, "BuildLevel1");
  EXPECT_EQ(XPSettings::currentBike, "UVX");  // a place is not a vehicle
}

TEST_F(CarouselTest, TooFewCoinsOpenTheCancelPanelAndTheButtonWaitsForOkOrNo) {
  // One coin short of the price of 300.
  Prefs::setInt("AAA_currency", 299);
  key(KeyCode::RightArrow);
  click("PlaceMenuButton");
  click("PlaceBuy");
  frame();
  EXPECT_EQ(coins(), 299);
  EXPECT_FALSE(controller->panelBuy->activeSelf());
  EXPECT_TRUE(controller->panelCancel->activeSelf());
  // Buy mode outlasts the buy panel: it ends with OK, so the main button stays disabled while the
  // cancel panel is open.
  EXPECT_TRUE(controller->inBuyMode);
  EXPECT_FALSE(controller->mainButton->interactable());
  click("PlaceOK");
  frame();
  EXPECT_FALSE(controller->inBuyMode);
  EXPECT_TRUE(controller->mainButton->interactable());
  EXPECT_FALSE(controller->panelCancel->activeSelf());

  // Round two leaves through No, which closes the buy panel and ends buy mode in a single step.
  click("PlaceMenuButton");
  click("PlaceNo");
  frame();
  EXPECT_FALSE(controller->inBuyMode);
  EXPECT_FALSE(controller->panelBuy->activeSelf());
}

// Buttons are told apart by exact names: "PlaceNotice" is not "No", "PlaceBuyMore" not "Buy".
TEST_F(CarouselTest, ButtonsAreToldApartByTheirExactNames) {
  // Plenty for Beach, so a name wrongly taken for the buy button would show up as 700 coins.
  Prefs::setInt("AAA_currency", 1000);
  key(KeyCode::RightArrow);
  click("PlaceMenuButton");
  test::LogCapture log;
  // "No" and "Buy" lack the "Place" prefix and the other three only begin like real names; each
  // gets its own warning and changes nothing.
  for (const char* name : {"PlaceNotice", "PlaceBuyMore", "PlaceOKAY", "No", "Buy"}) click(name);
  EXPECT_TRUE(controller->inBuyMode);
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(log.count(LogLevel::Warning, "no button named"), 5);
}

TEST_F(CarouselTest, ConfirmingARiderSetsTheVehicleAndMovesTheWorldMenuOn) {
  MenuScript& riders = carousel("Riders3D", MenuType::player, {{"Dom", 0, true}});
  MenuButtonController* rider = nullptr;
  {
    ConstructionScope scope(*world);
    GameObject& main = make("MenuButton");
    main.addComponent<Button>();
    rider = &main.addComponent<MenuButtonController>();
    // The button names are left at their defaults here, and the object is named "MenuButton" to
    // fit.
    rider->menuScript = &riders;
  }
  worldMenu->currentMenu = Menus::PLAYER;
  frame();
  // Dom is free, so the click confirms him directly. Unlike a place, a rider also sets the current
  // bike, and the world menu moves on from PLAYER to ITEMS.
  rider->ButtonClicked(*scene().find("MenuButton", true));
  EXPECT_EQ(XPSettings::currentBike, "Dom");
  EXPECT_EQ(QuorvelStudio::AAAMenu::GetNameOfSelectedMenuScreenItem("Players"), "Dom");
  EXPECT_EQ(worldMenu->currentMenu, Menus::ITEMS);
}

}  // namespace
}  // namespace hp
