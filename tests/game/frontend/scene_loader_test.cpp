/*
 * Drives the scene-change components in a simulated world and steps its frames by hand. A press on
 * a button stores the target's name in XPSettings and loads an intermediate scene; a loader of the
 * kind such a scene holds then waits and loads the stored name. The remaining tests cover how the
 * button follows the menu's item events, which bike objects get shown, and a loader with a fixed
 * target. XPSettings is static and outlives a world, so the fixture resets it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/gui.h"
#include "engine/ui/texture.h"
#include "game/frontend/load_new_bike.h"
#include "game/frontend/load_scene.h"
#include "game/frontend/xp_button_load_scene.h"
#include "game/frontend/xp_loader.h"
#include "game/gameflow/xp_game_events.h"
#include "game/persistence/xp_settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

class SceneLoaderTest : public WorldTest {
 protected:
  // The scenes are registered with empty builders, since what counts here is the name of the scene
  // a load ends in.
  SceneLoaderTest() {
    XPSettings::resetForTesting();
    for (const char* name : {"Ads", "LoaderStart", "MainMenu", "BuildLevel1", "2"}) {
      world->sceneManager().registerScene(name, [](Scene&) {});
    }
  }
  ~SceneLoaderTest() override { XPSettings::resetForTesting(); }

  // Steps whole frames at 60 per second; the 0.5 rounds to the nearest frame instead of cutting
  // off, so 0.12 s is 7.2 and gives 7 frames.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
  std::string sceneName() { return world->activeScene().name(); }
  /// Replaces the current scene at once.
  void loadNow(const std::string& name) { world->sceneManager().loadSceneImmediately(name); }
};

TEST_F(SceneLoaderTest, APressUnpausesStoresTheTargetAndLoadsTheLoadingSceneOfItsKind) {
  for (const bool throughAds : {false, true}) {
    loadNow("MainMenu");
    auto& button = make("Play").addComponent<XPButtonLoadScene>();
    button.sceneToLoad = "BuildLevel1";
    button.canLoadAdFromThisScreen = throughAds;
    // A paused game stands at scale 0, which the press has to undo.
    Time::setTimeScale(0.0f);
    button.onPress();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(XPSettings::CurrentLevelToLoad, "BuildLevel1");
    frames(6);
    EXPECT_EQ(sceneName(), throughAds ? "Ads" : "LoaderStart");
  }
}

TEST_F(SceneLoaderTest, PagingToALockedItemHidesThePlayButtonOnlyWhenAsked) {
  XPGameEvents& hub = make("Events").addComponent<XPGameEvents>();
  GameObject& hiding = make("Play");
  auto& hidingGroup = hiding.addComponent<CanvasGroup>();
  hiding.addComponent<XPButtonLoadScene>().hideIfMenuSelectedItemIsNotUnlocked = true;
  GameObject& staying = make("Other");
  auto& stayingGroup = staying.addComponent<CanvasGroup>();
  staying.addComponent<XPButtonLoadScene>();
  frame();

  LogCapture log;
  hub.ItemSelectedInMenu(false);
  // Both buttons hear the event and log its flag, also the one that does not hide.
  EXPECT_EQ(log.count("False"), 2);
  EXPECT_FLOAT_EQ(hidingGroup.alpha, 0.0f);
  EXPECT_FALSE(hidingGroup.interactable);
  EXPECT_FLOAT_EQ(stayingGroup.alpha, 1.0f);
  EXPECT_TRUE(stayingGroup.interactable);

  hub.ItemSelectedInMenu(true);
  EXPECT_FLOAT_EQ(hidingGroup.alpha, 1.0f);
  EXPECT_TRUE(hidingGroup.interactable);
}

TEST_F(SceneLoaderTest, TheButtonFollowsTheMenuWhileEnabledAndAgainAfterBeingHidden) {
  XPGameEvents& hub = make("Events").addComponent<XPGameEvents>();
  GameObject& play = make("Play");
  auto& group = play.addComponent<CanvasGroup>();
  play.addComponent<XPButtonLoadScene>().hideIfMenuSelectedItemIsNotUnlocked = true;
  EXPECT_EQ(hub.onItemSelectedInMenu.size(), 1u);
  play.setActive(false);
  EXPECT_EQ(hub.onItemSelectedInMenu.size(), 0u);
  play.setActive(true);
  // These are the button's first frames, on which it would also look for a hub; the count must
  // stay at 1 and not become 2.
  frames(2);
  EXPECT_EQ(hub.onItemSelectedInMenu.size(), 1u) << "shown again, the button hears the menu again";
  hub.ItemSelectedInMenu(false);
  EXPECT_FALSE(group.interactable);
}

TEST_F(SceneLoaderTest, AButtonMadeBeforeTheHubSubscribesOnItsFirstFrame) {
  GameObject& play = make("Play");
  play.addComponent<XPButtonLoadScene>();
  XPGameEvents& hub = make("Events").addComponent<XPGameEvents>();
  EXPECT_EQ(hub.onItemSelectedInMenu.size(), 0u);
  frame();
  EXPECT_EQ(hub.onItemSelectedInMenu.size(), 1u);
}

TEST_F(SceneLoaderTest, TheLoaderWaitsThenLoadsTheStoredTargetWithABarAlongTheBottom) {
  world->screen().width = 1280;
  world->screen().height = 720;
  XPSettings::CurrentLevelToLoad = "BuildLevel1";
  auto& loader = make("Loader").addComponent<XPLoader>();
  ASSERT_TRUE(loader.m_whiteTexture);
  EXPECT_EQ(loader.m_whiteTexture->wrap, TextureWrap::Repeat);
  EXPECT_EQ(loader.m_whiteTexture->pixel(0, 0), Color::white());
  auto& gui = world->get<GuiSystem>();

  // 1.9 s is 114 frames and the 0.12 s below adds 7, so the checks sit on both sides of frame 120,
  // two seconds in.
  seconds(1.9);
  EXPECT_FALSE(loader.m_loader);
  EXPECT_TRUE(gui.commands().empty()) << "nothing is drawn before the load starts";
  seconds(0.12);
  ASSERT_TRUE(loader.m_loader);
  EXPECT_EQ(loader.m_loader->sceneName, "BuildLevel1");
  const float progress = loader.m_loader->progress;  // the bar of the next frame draws this
  frame();
  ASSERT_EQ(gui.commands().size(), 1u);
  const GuiDrawCommand& bar = gui.commands()[0];
  EXPECT_EQ(bar.texture, loader.m_whiteTexture);
  EXPECT_EQ(bar.color, Color::white());
  EXPECT_FLOAT_EQ(bar.rect.x, 0.0f);
  EXPECT_FLOAT_EQ(bar.rect.y, 711.0f);  // 720 - 720 / 80
  // The rect is as high as the screen but starts at 711, so the visible strip is the last 9
  // pixels.
  EXPECT_FLOAT_EQ(bar.rect.height, 720.0f);
  EXPECT_FLOAT_EQ(bar.rect.width, progress * 1280.0f);
  EXPECT_GT(bar.rect.width, 0.0f);
  frames(4);
  EXPECT_EQ(sceneName(), "BuildLevel1");
}

TEST_F(SceneLoaderTest, TheAdvertisementPreLoaderGoesOnToLoaderStartAfterOneSecond) {
  XPSettings::CurrentLevelToLoad = "BuildLevel1";
  auto& loader = make("Loader").addComponent<XPLoader>();
  loader.isAdsPreLoader = true;
  seconds(0.95);
  EXPECT_FALSE(loader.m_loader);
  seconds(0.1);
  ASSERT_TRUE(loader.m_loader);
  EXPECT_EQ(loader.m_loader->sceneName, "LoaderStart");
  frames(5);
  EXPECT_EQ(sceneName(), "LoaderStart");
}

TEST_F(SceneLoaderTest, TheSelectedBikeIsShownEveryMatchOrOnlyTheFirstForTheCrashBike) {
  for (const bool crashBike : {false, true}) {
    XPSettings::currentBike = "Whirlwind";
    std::vector<Ref<GameObject>> bikes;
    for (const char* name : {"UVX", "Whirlwind", "Other", "Whirlwind"}) {
      GameObject& bike = make(name);
      bike.setActive(false);
      bikes.emplace_back(&bike);
    }
    // An active object of another name, to show that the loader does not hide what fails to match.
    bikes[2]->setActive(true);
    {
      // Holds back the start-up of the new component until the closing brace, so bikes and
      // isCrashBike are filled in when it picks; no frame runs before the checks.
      ConstructionScope scope(*world);
      GameObject& object = make("Bikes");
      auto& loader = object.addComponent<LoadNewBike>();
      loader.bikes = bikes;
      loader.isCrashBike = crashBike;
    }
    EXPECT_FALSE(bikes[0]->activeSelf());
    EXPECT_TRUE(bikes[1]->activeSelf());
    EXPECT_TRUE(bikes[2]->activeSelf()) << "entries of other names are left as they are";
    // The second Whirlwind is shown for the normal bike and stays hidden for the crash bike, which
    // stops at the first match.
    EXPECT_EQ(bikes[3]->activeSelf(), !crashBike);
    world->replaceActiveScene("Bikes");
  }
}

TEST_F(SceneLoaderTest, TheFixedTargetLoaderLoadsSceneTwoAfterOneSecond) {
  make("Loader").addComponent<LoadScene>();
  // 57 frames, then 6 more: the scene change falls between frames 57 and 63.
  seconds(0.95);
  EXPECT_NE(sceneName(), "2");
  seconds(0.1);
  EXPECT_EQ(sceneName(), "2");
}

}  // namespace
}  // namespace hp::test
