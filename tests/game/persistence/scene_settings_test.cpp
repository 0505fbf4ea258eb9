/*
 * Covers two scene components that act on the store when a scene starts: one shows and applies the
 * stored graphics choice, the other wipes all preferences once per process. The graphics test
 * wires a real toggle to the component, so a change of the toggle runs on to the stored value and
 * the target frame rate. The wipe relies on a static flag, which the fixture resets around each
 * case.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/toggle.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/xp_delete_prefs.h"
#include "game/persistence/xp_user_settings.h"
#include "tests/game/persistence/persistence_fixture.h"

namespace hp {
namespace {

class SceneSettingsTest : public test::PersistenceTest {
 protected:
  // Builds the component as a scene would, with the argument as the value set in the scene. A
  // second call leaves the first object in the world and points the toggle member at the new one.
  XPUserSettings& graphics(bool isHighGraphics = false) {
    GameObject& object = make("Graphics");
    toggle = &object.addComponent<Toggle>();
    XPUserSettings& settings = object.addComponent<XPUserSettings>();
    settings.isHighGraphics = isHighGraphics;
    settings.t = toggle;
    // The lambda keeps a reference to the component, which holds because both live on the same
    // object.
    toggle->onValueChanged.subscribe([&settings](bool on) { settings.ToggleGraphics(on); });
    return settings;
  }
  Toggle* toggle = nullptr;
};

TEST_F(SceneSettingsTest, GraphicsStartOnWithAnEmptyStoreAndSwitchFrameRate) {
  XPUserSettings& settings = graphics();
  frame();
  EXPECT_TRUE(toggle->isOn());
  // The scene said false and the store was empty, so the true comes from the default, which is
  // also written.
  EXPECT_TRUE(settings.isHighGraphics);
  EXPECT_EQ(store().getInt("graphics"), 1);

  toggle->setIsOn(false);
  // Checked with no frame in between: the toggle's event stores the choice and sets the frame rate
  // directly.
  EXPECT_EQ(store().getInt("graphics", -1), 0);
  EXPECT_EQ(Time::targetFrameRate(), 30);
  EXPECT_FALSE(settings.isHighGraphics);

  toggle->setIsOn(true);
  EXPECT_EQ(store().getInt("graphics"), 1);
  EXPECT_EQ(Time::targetFrameRate(), 60);
}

// The stored choice is read back at start, whatever the scene set: the player's choice holds.
TEST_F(SceneSettingsTest, TheStoredGraphicsChoiceIsShownAndApplied) {
  store().setInt("graphics", 1);
  graphics(false);
  frame();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(store().getInt("graphics"), 1);
  EXPECT_EQ(Time::targetFrameRate(), 60);

  store().setInt("graphics", 0);
  // The reverse conflict, with true in the scene and 0 in the store. The stored value has to win
  // in this direction as well.
  XPUserSettings& low = graphics(true);
  frame();
  EXPECT_FALSE(low.isHighGraphics);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(Time::targetFrameRate(), 30);
  EXPECT_EQ(store().getInt("graphics", -1), 0);
}

TEST_F(SceneSettingsTest, StoreIsWipedOncePerProcess) {
  store().setInt("AAA_currency", 80);
  // Reading the balance now puts it in the cache, which the check after the wipe depends on.
  EXPECT_EQ(ConfigurationDirector::Player::Money(), 80);
  make("Wipe").addComponent<XPDeletePrefs>();
  frame();
  EXPECT_TRUE(store().entries().empty());
  EXPECT_TRUE(XPDeletePrefs::hasDeleted);
  // What others hold in memory keeps its value until next written.
  EXPECT_EQ(ConfigurationDirector::Player::Money(), 80);

  store().setInt("AAA_currency", 5);
  make("Wipe again").addComponent<XPDeletePrefs>();
  frame();
  // The static flag is already set, so a second component in the same process leaves newly written
  // data alone.
  EXPECT_EQ(store().getInt("AAA_currency"), 5);
}

}  // namespace
}  // namespace hp
