/*
 * Checks how stored unlock flags decide which controls a game scene shows. The fixture writes the
 * flags and builds a HUD and a game manager; makeManager then adds an unlock manager with three
 * records and runs the frame in which it reads the flags and switches the control objects. The
 * tests look at those objects, at the left-button hint and at the answers of CheckIfUnlocked. The
 * static settings and caches outlive a world, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/frontend/xp_unlock_manager.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/xp_settings.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

void resetStatics() {
  ConfigurationDirector::resetCachesForTesting();
  QuorvelStudio::AAASettings::resetForTesting();
  XPSettings::resetForTesting();
}

// The unlock manager in a game scene with a game manager and a HUD whose left-button hint starts
// hidden. Stored flags: "Superman" 1, "Tail Grab" 2 (not 1: locked), "No Hander" absent.
class UnlockManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    resetStatics();
    Prefs::setInt("AAA_Superman", 1);
    Prefs::setInt("AAA_Tail Grab", 2);
    GameObject& hudObject = make("HUD");
    hud = &hudObject.addComponent<XPUIMan>();
    GameObject& hint = make("Left hint", &hudObject.transform());
    hint.setActive(false);
    hud->leftButtonInfo = &hint.addComponent<Text>();
    game = &make("GameManager").addComponent<XPGameManager>();
  }
  void TearDown() override {
    // The world goes first, so whatever its objects still write to the statics while being
    // destroyed is cleared after it.
    WorldTest::TearDown();
    resetStatics();
  }

  XPUnlockManager::Prefs record(const std::string& name, bool leftButtonIcon = false) {
    XPUnlockManager::Prefs r;
    r.unlockPrefName = name;
    r.sceneObject = &make(name + " desktop");
    r.sceneObjectMobile = &make(name + " mobile");
    r.leftButtonIcon = leftButtonIcon;
    return r;
  }
  XPUnlockManager& makeManager(bool isMobile) {
    // Set before the manager's first frame, which chooses between desktop and mobile objects by
    // this flag.
    game->isMobile = isMobile;
    auto& manager = make("Unlocks").addComponent<XPUnlockManager>();
    manager.prefs = {record("Superman", true), record("Tail Grab"), record("No Hander", true)};
    frame();
    return manager;
  }
  // The second argument makes the search include inactive objects; a hidden control could not be
  // found without it.
  bool active(const std::string& name) { return world->findObject(name, true)->activeSelf(); }

  XPUIMan* hud = nullptr;
  XPGameManager* game = nullptr;
};

TEST_F(UnlockManagerTest, OwnedUnlocksShowTheirDesktopControlsAndTheOthersHide) {
  XPUnlockManager& unlocks = makeManager(false);
  EXPECT_TRUE(unlocks.CheckIfUnlocked("Superman"));
  EXPECT_FALSE(unlocks.CheckIfUnlocked("Tail Grab"));
  EXPECT_FALSE(unlocks.CheckIfUnlocked("No Hander"));
  EXPECT_FALSE(unlocks.CheckIfUnlocked("Horizontal"));  // no record at all
  EXPECT_TRUE(active("Superman desktop"));
  EXPECT_FALSE(active("Tail Grab desktop"));
  EXPECT_FALSE(active("No Hander desktop"));
  for (const char* mobile : {"Superman mobile", "Tail Grab mobile", "No Hander mobile"}) {
    EXPECT_TRUE(active(mobile)) << mobile << " is not touched on desktop";
  }
  EXPECT_TRUE(hud->leftButtonInfo->gameObject().activeSelf());  // Superman uses the left button
}

TEST_F(UnlockManagerTest, ATouchBuildActsOnTheMobileControls) {
  makeManager(true);
  EXPECT_TRUE(active("Superman mobile"));
  EXPECT_FALSE(active("Tail Grab mobile"));
  EXPECT_TRUE(active("Tail Grab desktop"));
}

TEST_F(UnlockManagerTest, ALockedLeftButtonUnlockLeavesTheHintHidden) {
  // That leaves both records with a left-button icon locked: Superman has no flag now and No
  // Hander never had one.
  Prefs::deleteKey("AAA_Superman");
  makeManager(false);
  EXPECT_FALSE(hud->leftButtonInfo->gameObject().activeSelf());
}

TEST_F(UnlockManagerTest, TwoRecordsOfOneNameCountAsUnlockedWhenEitherIs) {
  auto& manager = make("Unlocks").addComponent<XPUnlockManager>();
  XPUnlockManager::Prefs preset = record("One Hander");
  preset.unlocked = true;  // set in the scene; a flag that is not 1 leaves it as it is
  // Neither record has a stored flag. The first stays locked and the second keeps its preset, so
  // the check must look past the first record of a name.
  manager.prefs = {record("One Hander"), preset};
  frame();
  EXPECT_FALSE(manager.prefs[0].unlocked);
  EXPECT_TRUE(manager.CheckIfUnlocked("One Hander"));
}

}  // namespace
}  // namespace hp::test
