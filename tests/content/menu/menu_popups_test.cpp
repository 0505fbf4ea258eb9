/*
 * Opens the main menu with a free prize due and checks that a popup takes the keys and pad buttons
 * before the menu behind it does. Actions go through the click, key and pad helpers, which run 20
 * frames afterwards so the interface settles before the next check. One long test walks through
 * the prize, share and high score panels in turn, each part relying on the menu being back at
 * home. A second test builds the menu as iOS to see which objects are left out.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/services/modal_dialog.h"
#include "engine/ui/ui_event_system.h"
#include "game/frontend/xp_menu_world_manager.h"
#include "game/monetisation/xp_time_nagging.h"
#include "tests/content/scenes/scenes_fixture.h"

namespace hp::test {
namespace {

/// The menu of a returning player whose free prize is due, with its popups.
class MenuPopups : public GameScenesTest {
 protected:
  // Stores no prize time, which is what makes the free prize due. The coin balance is left unset
  // too, so the tests read it with a fallback of 0.
  void openMenu() {
    Prefs::setInt("AAA_Tutorial", 0);
    Prefs::setString(XPTimeNagging::PLAYER_FIRST_LOADED_APP, "1");
    registerScenes();
    ASSERT_TRUE(content::startGame(*world));
    ASSERT_TRUE(runUntilScene("MainMenu", 400));
    frames(70);  // the countdown's first ticks
  }
  // A failed click is reported with its name but does not stop the test, so later checks may fail
  // as a consequence.
  void click(const std::string& name) {
    EXPECT_TRUE(world->get<UiEventSystem>().click(name)) << name;
    frames(20);
  }
  void key(KeyCode code) {
    world->get<InputSystem>().pressKey(code);
    frame();
    world->get<InputSystem>().releaseKey(code);
    frames(20);
  }
  void pad(PadButton button) {
    Input::pressPadButton(button);
    frame();
    Input::releasePadButton(button);
    frames(20);
  }
  bool shown(const std::string& name) { return world->findObject(name) != nullptr; }
  Menus menu() { return world->findObjectOfType<XPMenuWorldManager>()->currentMenu; }
};

TEST_F(MenuPopups, APopupAnswersTheKeysAndTheMenuBehindItStaysPut) {
  openMenu();
  ASSERT_TRUE(shown("FreePrizeButton")) << "no prize stamped: one is due";
  click("FreePrizeButton");
  ASSERT_TRUE(shown("PrizePopup"));
  key(KeyCode::Escape);
  EXPECT_FALSE(shown("PrizePopup")) << "Escape closes it without the prize";
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 0);
  // A pad: east closes, south takes the popup's first button, COLLECT.
  click("FreePrizeButton");
  pad(PadButton::East);
  EXPECT_FALSE(shown("PrizePopup"));
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 0);
  EXPECT_EQ(menu(), Menus::HOME);
  click("FreePrizeButton");
  pad(PadButton::South);
  EXPECT_FALSE(shown("PrizePopup"));
  EXPECT_GT(Prefs::getInt("AAA_currency", 0), 0) << "south collects";
  // Empties the dialog queue after the payout, so a queued dialog cannot take the clicks and keys
  // that follow.
  world->get<DialogQueue>().clear();
  EXPECT_EQ(menu(), Menus::HOME);

  click("SocialMediaButton");
  frames(20);
  click("ShareButton");
  ASSERT_TRUE(shown("SharePopup"));
  key(KeyCode::Escape);
  EXPECT_FALSE(shown("SharePopup"));
  EXPECT_EQ(menu(), Menus::SOCIAL) << "the panel under the popup stays open";
  EXPECT_FALSE(Prefs::hasKey("Facebook"));
  // Each Escape closes one layer: the one before took the popup, this one takes the social panel.
  key(KeyCode::Escape);
  EXPECT_EQ(menu(), Menus::HOME);

  click("HighScoreButton");
  EXPECT_EQ(menu(), Menus::HIGH_SCORES);
  EXPECT_TRUE(shown("HighScoreEmpty")) << "no run yet";
  key(KeyCode::Escape);
  EXPECT_EQ(menu(), Menus::HOME);
  EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(MenuPopups, AnIphoneHasNoQuitButtonAndAPhoneNoFolderNote) {
  // Set before openMenu, because the menu is built during that call and has to see the platform by
  // then.
  world->setPlatform(RuntimePlatform::IOS);
  openMenu();
  EXPECT_EQ(world->findObject("QuitButton", true), nullptr);
  click("SocialMediaButton");
  click("ShareButton");
  ASSERT_TRUE(shown("SharePopup"));
  EXPECT_EQ(world->findObject("SharePictureNote", true), nullptr);
  // Shows that the popup did get its contents, so the missing note above is not just an empty
  // popup.
  EXPECT_TRUE(shown("ShareMessage"));
}

}  // namespace
}  // namespace hp::test
