/*
 * Walks the menu at the largest text size and fails with whatever faults the text check reports at
 * either window size. A table gives each screen the buttons that lead to it from home, and the
 * loop builds a new world for each row, so no row depends on where the last one ended. Text size
 * and prize wait are set before the menu opens, while the window is resized only once the screen
 * is up.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "game/controls/control_settings.h"
#include "game/monetisation/xp_time_nagging.h"
#include "tests/content/menu/menu_fixture.h"
#include "tests/content/menu/text_fit.h"

namespace hp::test {

namespace {

class MenuAtLargeText : public MenuSceneTest {
 protected:
  // Screen::setSize is static, so a size left behind would carry over into the next test; this
  // puts it back however the test body ended.
  void TearDown() override { Screen::setSize(1280, 720); }
};

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{1280, 720}, {800, 600}};

// Every screen of the menu, reached by its buttons, read at the largest text size at the common
// window shapes: each label fits its box, none is drawn over another and none runs off screen.
TEST_F(MenuAtLargeText, EveryScreenReadsCleanly) {
  struct Screen_ {
    const char* name;
    // Pressed in order from home; with none, the home screen itself is read.
    std::vector<const char*> clicks;
    const char* shows = nullptr;  // what must be up, where the last click opens a layer
    bool prizeDue = false;
  };
  const Screen_ screens[] = {
      {"home", {}},
      {"riders", {"MenuStartButton", "ButtonNext"}},
      {"buy dialog", {"MenuStartButton", "ButtonNext", "BuySelectButton"}, "DialogTitle"},
      {"tricks", {"MenuStartButton", "ChoosePlayerOK"}},
      {"scooters", {"MenuStartButton", "ScootersTab"}},
      {"places", {"MenuStartButton", "ChoosePlayerOK", "ChooseItemOK", "ButtonNext"}},
      {"settings sound", {"SettingsButton", "SettingsTab_SOUND"}},
      {"settings video", {"SettingsButton", "SettingsTab_VIDEO"}},
      {"settings game", {"SettingsButton", "SettingsTab_GAME"}},
      {"settings controls", {"SettingsButton", "SettingsTab_CONTROLS"}},
      {"settings privacy", {"SettingsButton", "SettingsTab_PRIVACY"}},
      {"controls keyboard", {"SettingsButton", "SettingsTab_CONTROLS", "ControlsKeysButton"}, "ControlsBackButton"},
      {"controls pad", {"SettingsButton", "SettingsTab_CONTROLS", "ControlsKeysButton", "ControlsPadTab"}},
      {"gear", {"GearButton"}},
      {"gear buy popup", {"GearButton", "GearUpgrade_cooldown"}, "GearBuyConfirm"},
      {"social", {"SocialMediaButton"}},
      {"share popup", {"SocialMediaButton", "ShareButton"}, "PopupYesButton"},
      {"high scores", {"HighScoreButton"}},
      {"prize popup", {"FreePrizeButton"}, "PrizePopup", true},
  };
  for (const Screen_& screen : screens) {
    SCOPED_TRACE(screen.name);
    world = std::make_unique<World>(1);
    resetProcessStatics();
    const auto fonts = installGameFont(*world);
    // A skip returns from the whole test, so the rows after this one are not tried either.
    if (!fonts) GTEST_SKIP() << "the game's font is not installed";
    world->get<ControlSettings>().setTextSize(ControlSettings::kMaxTextSize);
    // The wait is a static, so it is saved here and put back straight after openMenu, before a
    // failed ASSERT on the clicks can leave the test with it still at zero.
    const int prizeWait = XPTimeNagging::minPrizeTimeInSeconds;
    if (screen.prizeDue) {
      Prefs::setString(XPTimeNagging::PLAYER_FIRST_LOADED_APP, "1");
      XPTimeNagging::minPrizeTimeInSeconds = 0;
    }
    openMenu(900);
    XPTimeNagging::minPrizeTimeInSeconds = prizeWait;
    for (const char* name : screen.clicks) ASSERT_TRUE(click(name)) << name;
    if (screen.shows) {
      const GameObject* layer = world->findObject(screen.shows, true);
      ASSERT_TRUE(layer && layer->activeInHierarchy()) << screen.shows << " is not up";
    }
    for (Size size : kSizes) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
      Screen::setSize(size.width, size.height);
      frames(3);
      const std::string faults = faultsOnlyAtLargestText(*world, *fonts, [this] { frames(2); });
      EXPECT_TRUE(faults.empty()) << faults;
    }
    // The size loop ends at 800x600, and the next row must open its menu at 1280x720 again.
    Screen::setSize(1280, 720);
  }
}

}  // namespace

}  // namespace hp::test
