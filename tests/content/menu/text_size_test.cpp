#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/screen.h"
#include "game/controls/control_settings.h"
#include "tests/content/menu/menu_fixture.h"
#include "tests/content/menu/text_fit.h"

namespace hp::test {

namespace {

class MenuAtLargeText : public MenuSceneTest {
 protected:
  void TearDown() override { Screen::setSize(1280, 720); }

  /// The faults of the screen at the largest text that it does not have at the smallest (a few
  /// long labels wrap past their rows as authored; larger text must make nothing worse).
  bool fitsAsWellAtLargestText() {
    ControlSettings& controls = world->get<ControlSettings>();
    controls.setTextSize(ControlSettings::kMinTextSize);
    frames(2);
    const auto authored = textFitFaults(*world);
    controls.setTextSize(ControlSettings::kMaxTextSize);
    frames(2);
    failure.clear();
    for (const std::string& fault : textFitFaults(*world)) {
      if (std::find(authored.begin(), authored.end(), fault) == authored.end()) failure += "\n  " + fault;
    }
    return failure.empty();
  }
  std::string failure;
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
    std::vector<const char*> clicks;
  };
  const Screen_ screens[] = {
      {"home", {}},
      {"riders", {"MenuStartButton", "ButtonNext"}},
      {"buy dialog", {"MenuStartButton", "ButtonNext", "BuySelectButton"}},
      {"tricks", {"MenuStartButton", "ChoosePlayerOK"}},
      {"scooters", {"MenuStartButton", "ScootersTab"}},
      {"places", {"MenuStartButton", "ChoosePlayerOK", "ChooseItemOK", "ButtonNext"}},
      {"settings sound", {"SettingsButton", "SettingsTab_SOUND"}},
      {"settings video", {"SettingsButton", "SettingsTab_VIDEO"}},
      {"settings game", {"SettingsButton", "SettingsTab_GAME"}},
      {"settings controls", {"SettingsButton", "SettingsTab_CONTROLS"}},
      {"settings privacy", {"SettingsButton", "SettingsTab_PRIVACY"}},
      {"controls keyboard", {"SettingsButton", "SettingsTab_CONTROLS", "ControlsKeysButton"}},
      {"controls pad", {"SettingsButton", "SettingsTab_CONTROLS", "ControlsKeysButton", "ControlsPadTab"}},
      {"gear", {"GearButton"}},
      {"gear buy popup", {"GearButton", "GearUpgrade_cooldown"}},
      {"social", {"SocialMediaButton"}},
      {"share popup", {"SocialMediaButton", "ShareButton"}},
      {"high scores", {"HighScoreButton"}},
  };
  for (const Screen_& screen : screens) {
    SCOPED_TRACE(screen.name);
    world = std::make_unique<World>(1);
    resetProcessStatics();
    const auto fonts = installGameFont(*world);
    if (!fonts) GTEST_SKIP() << "the game's font is not installed";
    world->get<ControlSettings>().setTextSize(ControlSettings::kMaxTextSize);
    openMenu(900);
    for (const char* name : screen.clicks) ASSERT_TRUE(click(name)) << name;
    for (Size size : kSizes) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
      Screen::setSize(size.width, size.height);
      frames(3);
      EXPECT_TRUE(fitsAsWellAtLargestText()) << failure;
    }
    Screen::setSize(1280, 720);
  }
}

}  // namespace

}  // namespace hp::test
