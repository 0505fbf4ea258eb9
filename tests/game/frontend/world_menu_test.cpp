/*
 * Walks the world menu through its panels by button name and checks which menu is current and
 * which objects are active. The fixture builds the panels as fading UI groups and hands them to
 * the menu manager before its first frame. A click changes currentMenu at once, while the panels
 * need time for their fades, so the tests call settle before they look at a panel's active state.
 * The way forward ends in storing the level name in XPSettings and loading the Loader scene.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas_group.h"
#include "game/frontend/xp_menu_world_manager.h"
#include "game/persistence/xp_settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class WorldMenu : public test::WorldTest {
 protected:
  void SetUp() override {
    XPSettings::resetForTesting();
    world->sceneManager().registerScene("Loader", [](Scene&) {});
    menu = &make("XPMenuWorldManager").addComponent<XPMenuWorldManager>();
    // Home is the starting state: these three panels are shown and the others begin inactive.
    menu->mainMenu = panel("MainMenu", true);
    menu->settingsButtonsHolder = panel("SettingsButtons", true);
    menu->optionsButton = panel("OptionsButton", true);
    menu->playerMenu = panel("PlayerMenu");
    menu->itemsMenu = panel("ItemsMenu");
    menu->levelMenu = panel("LevelMenu");
    menu->playerOptions = panel("Settings");
    menu->playerSocialMedia = panel("Social");
    menu->playerHighScores = panel("HighScores");
    menu->playerMenu3D = &make("Stage3D");
    menu->levelMenu3D = &make("Places3D");
    menu->playerMenu3D->setActive(false);
    menu->levelMenu3D->setActive(false);
    frame();
  }
  void TearDown() override {
    WorldTest::TearDown();
    XPSettings::resetForTesting();
  }

  /// A panel that fades its UI group in over 0.2 s when shown.
  TweenAnimation* panel(const std::string& name, bool shown = false) {
    GameObject& object = make(name);
    // The object stays inactive until the tween is fully set up, so the animation cannot begin
    // with an unset duration, end value or target. The closing setActive then starts those panels
    // that are to be shown.
    object.setActive(false);
    auto& group = object.addComponent<CanvasGroup>();
    group.alpha = 0;
    auto& fade = object.addComponent<TweenAnimation>();
    fade.kind = TweenAnimationKind::Fade;
    fade.duration = 0.2f;
    fade.endAlpha = 1;
    // The callbacks keep this pointer, which stays usable as long as the panel object lives; the
    // fade runs on the alpha of a white colour.
    CanvasGroup* g = &group;
    fade.setFadeTarget(
        group, [g] { return Color(1, 1, 1, g->alpha); }, [g](Color c) { g->alpha = c.a; });
    object.setActive(shown);
    return &fade;
  }
  // ButtonClicked takes an object and goes by its name, so a bare object with the right name
  // serves as the button.
  void click(const std::string& name) {
    GameObject& button = make(name);
    menu->ButtonClicked(button);
  }
  bool active(const Ref<TweenAnimation>& p) { return p->gameObject().activeSelf(); }
  // 30 frames are half a second at 60 per second, well past the 0.2 s (12 frames) of a fade.
  void settle() { frames(30); }

  XPMenuWorldManager* menu = nullptr;
};

TEST_F(WorldMenu, TheWholeFlowGoesHomeRiderItemsPlaceGameAndNamesEachMenu) {
  click("MenuStartButton");
  EXPECT_EQ(menu->currentMenu, Menus::PLAYER);
  settle();
  EXPECT_TRUE(active(menu->playerMenu));
  EXPECT_TRUE(menu->playerMenu3D->activeSelf());
  EXPECT_FALSE(active(menu->mainMenu)) << "a hidden panel is deactivated once its tween is back at the start";

  menu->ButtonClickedWithName("ChoosePlayerOK");
  EXPECT_EQ(menu->currentMenu, Menus::ITEMS);
  settle();
  EXPECT_TRUE(active(menu->itemsMenu));
  EXPECT_FALSE(active(menu->playerMenu));
  EXPECT_FALSE(menu->playerMenu3D->activeSelf());

  menu->ButtonClickedWithName("ChooseItemOK");
  EXPECT_EQ(menu->currentMenu, Menus::WORLD);
  settle();
  EXPECT_TRUE(active(menu->levelMenu));
  EXPECT_TRUE(menu->levelMenu3D->activeSelf());

  test::LogCapture log;
  menu->ButtonClickedWithName("ChooseLevelOK");
  EXPECT_EQ(log.count("LOAFDing game,,,=="), 1);
  EXPECT_EQ(XPSettings::CurrentLevelToLoad, "BuildLevel1");
  frame();
  EXPECT_EQ(world->activeScene().name(), "Loader");
}

TEST_F(WorldMenu, SkippedChoicesLeadStraightOn) {
  menu->showPlayerChoice = false;
  click("MenuStartButton");
  EXPECT_EQ(menu->currentMenu, Menus::ITEMS);
  menu->showItemsChoice = false;
  menu->showLevelChoice = false;
  menu->showPlayerChoice = true;
  // ITEMS is still the current menu here: the name alone decides the step. With items and level
  // both skipped, it goes on to store the level.
  menu->ButtonClickedWithName("ChoosePlayerOK");
  EXPECT_EQ(XPSettings::CurrentLevelToLoad, "BuildLevel1");
}

TEST_F(WorldMenu, SidePanelsAndBackStepsSetTheMenuOnShow) {
  click("SettingsButton");
  EXPECT_EQ(menu->currentMenu, Menus::SETTINGS);
  settle();
  EXPECT_TRUE(active(menu->playerOptions));
  EXPECT_TRUE(menu->Back());
  EXPECT_EQ(menu->currentMenu, Menus::HOME);
  settle();
  EXPECT_FALSE(active(menu->playerOptions));
  EXPECT_TRUE(active(menu->mainMenu));

  click("SocialMediaButton");
  EXPECT_EQ(menu->currentMenu, Menus::SOCIAL);
  // Back comes without a settle, so the social panel is sent away while it is still fading in.
  EXPECT_TRUE(menu->Back());
  EXPECT_EQ(menu->currentMenu, Menus::HOME);

  click("HighScoreButton");
  EXPECT_EQ(menu->currentMenu, Menus::HIGH_SCORES);
  settle();
  EXPECT_TRUE(active(menu->playerHighScores));
  EXPECT_FALSE(active(menu->playerSocialMedia)) << "the best runs have a panel of their own";
  EXPECT_TRUE(menu->Back());
  EXPECT_EQ(menu->currentMenu, Menus::HOME);
  settle();
  EXPECT_FALSE(active(menu->playerHighScores));

  click("MenuStartButton");
  menu->ButtonClickedWithName("ChoosePlayerOK");
  menu->ButtonClickedWithName("ChooseItemOK");
  ASSERT_EQ(menu->currentMenu, Menus::WORLD);
  // Three steps back in a row with no frames between; each goes by currentMenu and not by what the
  // fades have reached.
  EXPECT_TRUE(menu->Back());
  EXPECT_EQ(menu->currentMenu, Menus::ITEMS);
  EXPECT_TRUE(menu->Back());
  EXPECT_EQ(menu->currentMenu, Menus::PLAYER);
  EXPECT_TRUE(menu->Back());
  EXPECT_EQ(menu->currentMenu, Menus::HOME);
  EXPECT_FALSE(menu->Back()) << "nothing behind the home panel";
  settle();
  EXPECT_TRUE(active(menu->mainMenu));
  EXPECT_FALSE(active(menu->playerMenu));
  EXPECT_FALSE(active(menu->levelMenu));
}

TEST_F(WorldMenu, APanelShownAgainWhileHidingStaysAndIsUsable) {
  click("MenuStartButton");
  // 3 frames are 0.05 s, a quarter of the 0.2 s fade, so each turn here meets panels that are
  // still moving.
  frames(3);
  click("BackFromChoosePlayerButton");
  frames(2);
  EXPECT_FALSE(menu->mainMenu->gameObject().getComponent<CanvasGroup>()->interactable == false);
  click("MenuStartButton");
  settle();
  EXPECT_TRUE(active(menu->playerMenu));
  EXPECT_TRUE(menu->playerMenu->gameObject().getComponent<CanvasGroup>()->interactable);
  EXPECT_FLOAT_EQ(menu->playerMenu->gameObject().getComponent<CanvasGroup>()->alpha, 1.0f);
  EXPECT_FALSE(active(menu->mainMenu));
}

TEST_F(WorldMenu, OtherNamesDoNothing) {
  click("Whatever");
  menu->ButtonClickedWithName("Nope");
  settle();
  EXPECT_EQ(menu->currentMenu, Menus::HOME);
  EXPECT_TRUE(active(menu->mainMenu));
}

}  // namespace
}  // namespace hp
