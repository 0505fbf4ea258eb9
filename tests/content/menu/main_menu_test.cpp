/*
 * Drives the real main menu from a fresh save through home, rider, item and place steps, and
 * checks what it shows, sells and stores. Most tests open with openMenu, which marks the tutorial
 * done and sets the coins, then act by clicks, keys or a replay timeline and read the result back
 * from Prefs and the menu objects. The purchase tests go on into the BuildLevel1 scene to see that
 * the run uses what was bought. Layout tests resize the screen and compare computed rectangles
 * instead.
 */
#include "content/menu/main_menu.h"

#include <gtest/gtest.h>

#include "content/menu/economy.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/input/replay_player.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "game/frontend/menu_script.h"
#include "game/frontend/xp_menu_world_manager.h"
#include "game/frontend/xp_player_manager.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_screen.h"
#include "game/menukit/aaa_modal_buy.h"
#include "game/ride/scooter_controller.h"
#include "tests/content/menu/menu_fixture.h"

namespace hp::test {

namespace {

using QuorvelStudio::AAAMenuManager;
using QuorvelStudio::AAAMenuScreen;
using QuorvelStudio::AAAModalBuy;

class MainMenu : public MenuSceneTest {
 protected:
  XPMenuWorldManager& worldMenu() { return *world->findObjectOfType<XPMenuWorldManager>(); }
  // Null when there is no object of that name or it carries no AAAMenuScreen, so a test can assert
  // on the result first.
  AAAMenuScreen* screen(const std::string& name) {
    GameObject* object = world->findObject(name, true);
    return object ? object->getComponent<AAAMenuScreen>() : nullptr;
  }
  // Dereferences both the screen and its item unchecked: call it only for a screen that exists and
  // has an item on show.
  const QuorvelStudio::AAAMenuScreenItem& shown(const std::string& screenName) {
    return *screen(screenName)->shownItem();
  }
  AAAModalBuy* dialog() { return world->findObjectOfType<AAAModalBuy>(); }
  MenuScript* places() {
    GameObject* stage = world->findObject("PlaceCarousel", true);
    return stage ? stage->getComponent<MenuScript>() : nullptr;
  }
  // Empty while no place is current, but the carousel itself must exist, since places() is not
  // checked here.
  std::string shownPlace() { return places()->currentCar ? places()->currentCar->name() : std::string(); }
  // A missing button or one without a text gives an empty string, so a comparison with a real
  // caption fails instead of crashing.
  std::string caption(const std::string& buttonName) {
    GameObject* button = world->findObject(buttonName, true);
    Text* text = button ? button->getComponentInChildren<Text>(true) : nullptr;
    return text ? text->text() : std::string();
  }
};

TEST_F(MainMenu, AFreshSaveRidesTheTutorialFirstAndALaterStartOpensTheMenu) {
  // No preference is written before the start, unlike in openMenu, which stores AAA_Tutorial as 0
  // to reach the main menu. That leaves the fresh save to lead straight to the game scene, within
  // 400 frames.
  registerScenes();
  ASSERT_TRUE(content::startGame(*world));
  EXPECT_TRUE(runUntilScene("BuildLevel1", 400));
}

TEST_F(MainMenu, ItBuildsAndRunsQuietlyWithEveryScreenStocked) {
  openMenu(0);
  frames(60);
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
  EXPECT_EQ(log.texts(LogLevel::Warning), std::vector<std::string>{});
  for (const char* name : {"Players", "Scooters", "Tricks"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(screen(name), nullptr);
    // A common floor for the three screens; the exact sizes of Players and Tricks are checked
    // further down.
    EXPECT_GE(screen(name)->menuScreenItems.size(), 3u);
  }
  ASSERT_NE(places(), nullptr);
  EXPECT_EQ(places()->menuCars.size(), 3u);
  EXPECT_EQ(screen("Players")->menuScreenItems.size(), 7u);
  EXPECT_EQ(screen("Tricks")->menuScreenItems.size(), 7u);
  EXPECT_FALSE(screen("Tricks")->isSelectable) << "tricks are owned, never chosen";
  for (const auto& item : screen("Scooters")->menuScreenItems) {
    // The two fallbacks differ on purpose: a scooter without a stored speed reads as 0 in the
    // first check and as 1000 in the second, so a missing key fails both bounds instead of
    // slipping through one.
    EXPECT_GE(Prefs::getFloat("AAA_Scooters_" + item.name + "_Speed", 0), 400.0f);
    EXPECT_LE(Prefs::getFloat("AAA_Scooters_" + item.name + "_Speed", 1000), 700.0f);
  }
}

// The home column (next run, tip, prize, free coins, daily challenge) and the home buttons stay
// whole on screen at the common window shapes and in a window made flatter.
TEST_F(MainMenu, TheHomeScreenFitsTheWindowAtCommonSizes) {
  openMenu(0);
  frames(60);
  struct Size {
    int width, height;
  };
  for (Size size : {Size{1280, 720}, Size{800, 600}, Size{1920, 1080}, Size{1024, 768}, Size{1366, 768},
                    Size{1280, 560}, Size{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Screen::setSize(size.width, size.height);
    std::vector<const GameObject*> shown;
    GameObject* column = world->findObject("HomeWidgets", true);
    ASSERT_NE(column, nullptr);
    // Gathers the column's direct children and the world's buttons. A button that is itself a
    // child of the column is listed twice, which only repeats its check.
    for (const Transform* widget : column->transform().children()) shown.push_back(&widget->gameObject());
    for (const Button* button : world->findObjectsOfType<Button>()) shown.push_back(&button->gameObject());
    // Guards against an empty pass: without enough objects gathered, the loop below would succeed
    // by checking nothing.
    ASSERT_GE(shown.size(), 10u);
    for (const GameObject* object : shown) {
      if (!object->activeInHierarchy()) continue;
      // The layout is computed on demand from the size just set, so no frame has to run between
      // the resize and the check.
      const Rect rect = computeUiLayout(*object).rect;
      EXPECT_GE(rect.xMin(), 0.0f) << object->name();
      EXPECT_GE(rect.yMin(), 0.0f) << object->name();
      EXPECT_LE(rect.xMax(), float(size.width)) << object->name();
      EXPECT_LE(rect.yMax(), float(size.height)) << object->name();
    }
  }
  // The size is set through a static call and not on this test's world, so it is put back for
  // whatever runs next.
  Screen::setSize(1280, 720);
}

TEST_F(MainMenu, ThePlaceCardEndsAboveThePlayButton) {
  openMenu(0);
  ASSERT_TRUE(click("MenuStartButton"));
  ASSERT_TRUE(click("ChoosePlayerOK"));
  ASSERT_TRUE(click("ChooseItemOK"));
  for (int height : {720, 600, 1080}) {
    // Integer arithmetic keeps the window at about 16:9: 720 gives 1280, 1080 gives 1920, and 600
    // gives 1066 with the fraction dropped.
    Screen::setSize(height * 16 / 9, height);
    const Rect card = computeUiLayout(*world->findObject("PlaceCard")).rect;
    const Rect play = computeUiLayout(*world->findObject("ChooseLevelOK")).rect;
    // In these rectangles y grows downwards, so yMax is the card's lower edge and yMin the
    // button's upper one.
    EXPECT_LT(card.yMax(), play.yMin()) << "at a height of " << height;
  }
  Screen::setSize(1280, 720);
}

TEST_F(MainMenu, TheFirstTrickIsAFewGoodRunsAway) {
  // Takes the first entry as the cheapest, so the trick list has to keep its lowest price in
  // front. The bounds below accept costs from 51 to 200 coins.
  const std::int32_t cheapest = content::economy::tricks().front().cost;
  EXPECT_GT(cheapest, 50) << "more than one run";
  EXPECT_LE(cheapest, 4 * 50) << "at most a few good runs";
}

TEST_F(MainMenu, ADialogsBackdropTakesThePointerFromTheScreenBehind) {
  openMenu(100);
  ASSERT_TRUE(click("MenuStartButton"));
  // Steps off the rider being ridden to a locked one, for which BuySelectButton opens the buy
  // dialog.
  ASSERT_TRUE(click("ButtonNext"));
  GameObject* prev = world->findObject("ButtonPrev");
  ASSERT_NE(prev, nullptr);
  // The centre is taken before the dialog opens, at a spot where ButtonPrev would get the pointer.
  // The hit test there must then find the backdrop.
  const Vec2 centre = computeUiLayout(*prev).rect.center();
  ASSERT_TRUE(click("BuySelectButton"));
  ASSERT_NE(dialog(), nullptr);
  Graphic* hit = world->get<UiEventSystem>().hitTest(centre);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject().name(), "BuyDialogBackdrop");
  EXPECT_TRUE(worldMenu().currentMenu == Menus::PLAYER);
}

TEST_F(MainMenu, KeysPageBuyConfirmAndGoBack) {
  openMenu(1000);
  key(KeyCode::Return);
  ASSERT_EQ(worldMenu().currentMenu, Menus::PLAYER);
  EXPECT_EQ(shown("Players").name, "Dom") << "the screen opens on the rider being ridden";
  key(KeyCode::RightArrow);
  EXPECT_EQ(shown("Players").name, "Jai");
  key(KeyCode::Return);
  ASSERT_NE(dialog(), nullptr) << "Enter on a locked rider offers it";
  key(KeyCode::Escape);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_FALSE(Prefs::hasKey("AAA_Jai"));
  // The first Return opens the dialog again and the second confirms it. Buying also selects the
  // rider, so no separate choice is needed before the selected name is read.
  key(KeyCode::Return);
  key(KeyCode::Return);
  EXPECT_EQ(Prefs::getInt("AAA_Jai", 0), 1);
  EXPECT_EQ(Prefs::getString("AAA_Players_SelectedMenuItem", ""), "Jai");
  key(KeyCode::DownArrow);
  EXPECT_TRUE(screen("Scooters")->isActiveAndEnabled()) << "down switches to the scooters tab";
  // The scooter on show is already owned and chosen, so this Return advances instead of opening a
  // dialog, and no coins leave the balance.
  key(KeyCode::Return);
  EXPECT_EQ(worldMenu().currentMenu, Menus::ITEMS) << "Enter on an owned, chosen item moves on";
  key(KeyCode::Escape);
  EXPECT_EQ(worldMenu().currentMenu, Menus::PLAYER);
  key(KeyCode::Escape);
  EXPECT_EQ(worldMenu().currentMenu, Menus::HOME);
  // Of the 1000 coins, 500 went on Jai; the cancelled dialog and the steps through the other tabs
  // cost nothing.
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 500);
}

// The place step's carousel: PLAY rides an owned place, Buy opens the buy panel on a locked one,
// and the purchase is the menu kit's, so the place is owned and chosen for the next run.
TEST_F(MainMenu, ThePlaceCarouselBuysLockedPlacesAndRidesThePlaceOnShow) {
  openMenu(300);
  for (const char* step : {"MenuStartButton", "ChoosePlayerOK", "ChooseItemOK"}) ASSERT_TRUE(click(step));
  ASSERT_EQ(worldMenu().currentMenu, Menus::WORLD);
  EXPECT_EQ(shownPlace(), "City");
  EXPECT_EQ(caption("ChooseLevelOK"), "PLAY \u2192");
  // The same button serves both cases: its caption follows the place on show, PLAY for the owned
  // City and Buy for the locked Beach.
  key(KeyCode::RightArrow);
  EXPECT_EQ(shownPlace(), "Beach");
  EXPECT_EQ(caption("ChooseLevelOK"), "Buy");
  ASSERT_TRUE(click("ChooseLevelOK"));
  ASSERT_NE(world->findObject("PlaceBuyPanel"), nullptr);
  // The panel has to hold the arrow keys back, or the place on show could change between the offer
  // and the confirmation.
  key(KeyCode::RightArrow);
  EXPECT_EQ(shownPlace(), "Beach") << "no paging under the buy panel";
  key(KeyCode::Escape);
  EXPECT_EQ(worldMenu().currentMenu, Menus::WORLD) << "Escape says no to the panel first";
  EXPECT_EQ(Prefs::getInt("AAA_Beach", 0), 0);
  frames(90);
  // The first Return reopens the buy panel and the second confirms the purchase.
  key(KeyCode::Return);
  key(KeyCode::Return);
  EXPECT_EQ(Prefs::getInt("AAA_Beach", 0), 1);
  EXPECT_EQ(Prefs::getInt("AAA_currency", -1), 300 - content::economy::priceOf(content::economy::places(), "Beach"));
  // The purchase also writes the selection, which is why the run started below builds Beach
  // without another choice.
  EXPECT_EQ(Prefs::getString("AAA_Places_SelectedMenuItem", ""), "Beach");
  EXPECT_EQ(caption("ChooseLevelOK"), "PLAY \u2192");
  ASSERT_TRUE(click("ChooseLevelOK"));
  ASSERT_TRUE(runUntilScene("BuildLevel1", 400));
  frames(2);
  ASSERT_NE(XPGameManager::instance.get(), nullptr);
  EXPECT_NE(world->findObject("Beach"), nullptr) << "the next run builds the place bought";
}

TEST_F(MainMenu, ATimelineThroughTheMenuBuysARiderAndATrickAndTheNextRunRidesThem) {
  openMenu(1000);
  // Each line is a frame number, an action and a button name. The steps lie 30 frames apart,
  // leaving the menu time to react before the next click. The second BuySelectButton buys the
  // trick on which the item step opens, expected below to be Horizontal.
  const std::string timeline = R"(# halfpipe input v1
10 click MenuStartButton
40 click ButtonNext
70 click BuySelectButton
100 click BuyButton
130 click ChoosePlayerOK
160 click BuySelectButton
190 click BuyButton
220 click ChooseItemOK
250 click ChooseLevelOK
)";
  ReplayParseResult parsed = parseReplay(timeline, "menu.txt");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  world->get<InputSystem>().addSource(std::make_shared<ReplayPlayer>(parsed.events));
  // The limit has to cover the whole timeline, whose last click comes at frame 250, and the scene
  // change after it.
  ASSERT_TRUE(runUntilScene("BuildLevel1", 700));
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});

  const std::int32_t jai = content::economy::priceOf(content::economy::riders(), "Jai");
  const std::int32_t horizontal = content::economy::priceOf(content::economy::tricks(), "Horizontal");
  EXPECT_EQ(Prefs::getInt("AAA_Jai", 0), 1);
  EXPECT_EQ(Prefs::getString("AAA_Players_SelectedMenuItem", ""), "Jai");
  EXPECT_EQ(Prefs::getInt("AAA_Horizontal", 0), 1);
  EXPECT_EQ(Prefs::getString("AAA_Places_SelectedMenuItem", ""), "City");
  // Prices come from the economy tables, so changing a price there does not break this sum as long
  // as 1000 coins cover both purchases.
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 1000 - jai - horizontal);

  frames(2);
  ASSERT_NE(XPPlayerManager::instance.get(), nullptr);
  EXPECT_EQ(XPPlayerManager::instance->nameOfSelectedPlayer, "Jai");
  GameObject* jaiModel = world->findObject("Jai");
  ASSERT_NE(jaiModel, nullptr);
  EXPECT_TRUE(jaiModel->activeInHierarchy());
  ASSERT_NE(XPGameManager::instance.get(), nullptr);
  ScooterController* rider = XPGameManager::instance->scooterController.get();
  ASSERT_NE(rider, nullptr);
  // Tricks need air time, so this runs until the rider takes off, for at most 900 frames. The
  // assertion after it tells a takeoff from a timeout.
  for (int i = 0; i < 900 && !rider->inAir; ++i) frame();
  ASSERT_TRUE(rider->inAir);
  // The key stays down until the trick has been read, because the check is on a trick still being
  // held.
  world->get<InputSystem>().pressKey(KeyCode::A);
  frames(6);
  EXPECT_EQ(rider->currentTrick, Trick::ROTATE_HORIZONTAL);
  world->get<InputSystem>().releaseKey(KeyCode::A);
}

}  // namespace

}  // namespace hp::test
