/*
 * Checks small menu widgets one at a time: a component goes on an object, a frame, a press or an
 * activation lets it act, and the resulting text, preference, log line or opened address is read
 * back. The balance is shared only through the "AAA_currency" preference, so tests change it there
 * and expect the widgets to follow.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/menukit/aaa_widgets.h"
#include "game/menukit/link_and_lock_widgets.h"
#include "tests/game/menukit/menu_kit_fixture.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using QuorvelStudio::AAAButtonTestCoins;
using QuorvelStudio::AAACurrency;

class MenuWidgets : public test::MenuKitTest {};

TEST_F(MenuWidgets, TheBalanceLabelShowsTheStartingCurrencyAndNegativeBalances) {
  manager(200);
  GameObject& label = make("Balance");
  auto& text = label.addComponent<Text>();
  label.addComponent<AAACurrency>();
  frame();
  EXPECT_EQ(text.text(), "200");
  // Written straight to the preference without telling the label, so the next frame must read it
  // afresh.
  Prefs::setInt("AAA_currency", -30);
  frame();
  EXPECT_EQ(text.text(), "-30");
}

TEST_F(MenuWidgets, TheTestCoinsButtonTakesCoinsBelowZero) {
  manager();
  Prefs::setInt("AAA_currency", 20);
  GameObject& object = make("TestCoins");
  auto& button = object.addComponent<Button>();
  auto& coins = object.addComponent<AAAButtonTestCoins>();
  coins.coinsToAddOrRemove = 50;
  coins.removeCoins = true;
  // The component gets a frame to start before the button is pressed.
  frame();
  button.onClick.raise();
  // 20 - 50 = -30: the balance is not held at zero.
  EXPECT_EQ(storedBalance(), -30);
}

TEST_F(MenuWidgets, ShowIfButtonLockedReadsLockedExactlyWhileTheButtonCannotBeUsed) {
  auto& button = make("Play").addComponent<Button>();
  GameObject& label = make("LockedText");
  auto& text = label.addComponent<Text>("authored");
  label.addComponent<ShowIfButtonLocked>().button = &button;
  frame();
  // A usable button blanks the label, so the authored text is gone after the first frame.
  EXPECT_EQ(text.text(), "");
  button.setInteractable(false);
  frame();
  EXPECT_EQ(text.text(), "Locked");
  button.setInteractable(true);
  frame();
  EXPECT_EQ(text.text(), "");
}

// Notes each address and reports success, so a test can check links without opening anything. The
// test shares ownership with the world and can read the list afterwards.
class RecordingOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

TEST_F(MenuWidgets, ALinkOpensItsAddressAndAnEmptyOneNothing) {
  auto opener = std::make_shared<RecordingOpener>();
  world->setUrlOpener(opener);
  auto& link = make("Privacy").addComponent<AAALink>();
  EXPECT_EQ(link._link, XPSettings::PrivacyPolicyLink);
  link.Pressed();
  link._link.clear();
  link.Pressed();
  // Two presses but one entry: the second came after the link was cleared.
  EXPECT_EQ(opener->opened, std::vector<std::string>{XPSettings::PrivacyPolicyLink});
}

TEST_F(MenuWidgets, AnIconModelWithoutAnyMeshSaysSo) {
  test::LogCapture log;
  make("Empty").addComponent<QuorvelStudio::AAAIconModel>();
  GameObject& built = make("Built");
  // The renderer sits on a child, which is enough for the model on the parent object to count as
  // having a mesh.
  make("Part", &built.transform()).addComponent<MeshRenderer>(meshes::box({1, 1, 1}), nullptr);
  built.addComponent<QuorvelStudio::AAAIconModel>();
  frame();
  // The first count takes in errors about either object and the second just the one naming Empty.
  // Both being 1 means Built logged nothing.
  EXPECT_EQ(log.count(LogLevel::Error, "has no mesh renderer"), 1);
  EXPECT_EQ(log.count(LogLevel::Error, "Empty has no mesh renderer"), 1);
}

TEST_F(MenuWidgets, CheckIfUnlockedReadsOnlyAFlagOfOne) {
  Prefs::setInt("AAA_Beach", 2);
  GameObject& object = make("Probe");
  // Kept inactive until `prefToCheck` is set, because the flag is read when the object is
  // activated.
  object.setActive(false);
  auto& probe = object.addComponent<CheckIfUnlocked>();
  probe.prefToCheck = "Beach";
  object.setActive(true);
  EXPECT_FALSE(probe.unlocked);
  Prefs::setInt("AAA_Beach", 1);
  // Changing the preference does not update `unlocked` by itself; switching the object off and on
  // makes it read again.
  object.setActive(false);
  object.setActive(true);
  EXPECT_TRUE(probe.unlocked);
}

}  // namespace
}  // namespace hp
