/*
 * Drives menu screens through button presses and frames, then checks labels, visibility, stored
 * preferences and dialogs. A test usually seeds the preferences, builds a screen, runs a frame so
 * that the labels refresh, and then presses or reads. State passes through string keys: a 1 under
 * "AAA_" plus the item name marks it as owned, and "AAA_" plus the screen name plus
 * "_SelectedMenuItem" holds the choice. A press moves the index at once, whereas labels are read
 * after a further frame.
 */
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "game/menukit/aaa_menu.h"
#include "tests/game/menukit/menu_screen_fixture.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using QuorvelStudio::AAAMenu;
using QuorvelStudio::AAAMenuScreenItem;
using test::menuAttribute;
using test::menuItem;

class MenuScreen : public test::MenuScreenTest {};

TEST_F(MenuScreen, ALockedItemShowsItsPriceAndBuyAndHidesPlayAndUpgrades) {
  // No choice is stored, so the screen opens at index 0, the locked Anna, although Dom is unlocked
  // from the start.
  auto built = screen("Players", {menuItem("Anna", 500), menuItem("Dom", 0, true)}, true,
                      {menuAttribute("balance", 40, 1, 5, 1)});
  frames(2);
  EXPECT_EQ(built.cost->text(), "Cost: 500 Coins");
  EXPECT_EQ(built.label->text(), "Buy");
  EXPECT_EQ(built.name->text(), "Anna shown");
  EXPECT_FALSE(built.load->gameObject().activeSelf());
  ASSERT_NE(row(built, 0), nullptr);
  // The upgrade's buy button is hidden because the item on show is locked, whatever the balance.
  EXPECT_FALSE(row(built, 0)->buyUIButton->gameObject().activeSelf());
}

TEST_F(MenuScreen, SelectableItemsReadSelectOrSelectedAndPressingSelects) {
  // Both keys are written before the screen is built, because the choice is looked up while it is
  // shown. Dom is owned through `unlockedAtStart`, Anna through her flag of 1.
  Prefs::setString("AAA_Players_SelectedMenuItem", "Dom");
  Prefs::setInt("AAA_Anna", 1);
  auto built = screen("Players", {menuItem("Dom", 0, true), menuItem("Anna", 300)}, true);
  frame();
  EXPECT_EQ(built.label->text(), "Selected");
  EXPECT_TRUE(built.load->gameObject().activeSelf());
  built.next->onClick.raise();
  frame();
  EXPECT_EQ(built.label->text(), "Select") << "owned, not the choice";
  built.action->onClick.raise();
  // Read without a frame in between: the press itself stores the choice, and only the label waits
  // for the next refresh.
  EXPECT_EQ(AAAMenu::GetNameOfSelectedMenuScreenItem("Players"), "Anna");
  frame();
  EXPECT_EQ(built.label->text(), "Selected");
  EXPECT_EQ(openDialog(), nullptr) << "selecting an owned rider opens no buy dialog";
}

TEST_F(MenuScreen, UnlockedItemsOfAScreenThatChoosesNothingReadUnlockedAndPressingDoesNothing) {
  Prefs::setInt("AAA_Superman", 1);
  // The last argument makes the screen non-selectable, so the owned Superman reads "Unlocked"
  // where a selectable screen would read "Select" or "Selected".
  auto built = screen("Tricks", {menuItem("Superman", 100), menuItem("Tail Grab", 200)}, false);
  frame();
  EXPECT_EQ(built.label->text(), "Unlocked");
  built.action->onClick.raise();
  frame();
  EXPECT_EQ(openDialog(), nullptr);
  // Tests for the key itself, so even an empty choice written by the press would fail here.
  EXPECT_FALSE(Prefs::hasKey("AAA_Tricks_SelectedMenuItem"));
}

TEST_F(MenuScreen, PagingWrapsAroundAndMovesOneItemPerPressHoweverOftenTheScreenWasShown) {
  auto built = screen("Places", {menuItem("City", 0, true), menuItem("Beach", 10), menuItem("Snow", 20)}, true);
  for (int visit = 0; visit < 3; ++visit) {
    built.object()->setActive(false);
    built.object()->setActive(true);
  }
  EXPECT_EQ(built.screen->currentSelectedIndex, 0);
  // With three items, back from 0 wraps to 2, forward from 2 wraps to 0, and the next press gives
  // 1. No frame runs in between, so the index moves within the press.
  built.prev->onClick.raise();
  EXPECT_EQ(built.screen->currentSelectedIndex, 2);
  built.next->onClick.raise();
  EXPECT_EQ(built.screen->currentSelectedIndex, 0);
  built.next->onClick.raise();
  EXPECT_EQ(built.screen->currentSelectedIndex, 1);
}

TEST_F(MenuScreen, PagingAnnouncesTheItemThatComesIntoView) {
  std::vector<bool> heard;
  // Subscribed before the screen is built, since showing it already raises the first event.
  XPGameEvents::instance->onItemSelectedInMenu.subscribe([&](bool unlocked) { heard.push_back(unlocked); });
  auto built = screen("Places", {menuItem("City", 0, true), menuItem("Beach", 10)}, true);
  ASSERT_EQ(heard, std::vector<bool>{true}) << "showing the screen announces the item on show";
  built.next->onClick.raise();
  built.next->onClick.raise();
  // Of two items City is unlocked and Beach locked: showing gives true, the first press false, and
  // the second wraps round to City and gives true.
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
}

TEST_F(MenuScreen, ShowingTheUnlockedItemOnShowMakesItTheChoiceButALockedOneDoesNot) {
  // Snow becomes owned, so the walk below goes from an unlocked item over a locked one to another
  // unlocked one.
  Prefs::setInt("AAA_Snow", 1);
  auto built = screen("Places", {menuItem("City", 0, true), menuItem("Beach", 10), menuItem("Snow", 20)}, true);
  // Set after the screen is already showing, so the frame that follows is what can act on it.
  built.screen->setItemSelectedOnShow = true;
  frame();
  EXPECT_EQ(AAAMenu::GetSelectedLevel(), "City");
  EXPECT_FALSE(built.action->gameObject().activeSelf()) << "an unlocked place shows Play, not the action button";
  built.next->onClick.raise();
  EXPECT_EQ(AAAMenu::GetSelectedLevel(), "City") << "Beach is locked";
  frame();
  EXPECT_FALSE(built.load->gameObject().activeSelf());
  EXPECT_EQ(built.label->text(), "Buy");
  built.next->onClick.raise();
  // No frame has run since the press, so the choice is stored as the item comes into view and not
  // by a later refresh.
  EXPECT_EQ(AAAMenu::GetSelectedLevel(), "Snow") << "chosen as it comes into view, so Play rides it";
}

TEST_F(MenuScreen, AScreenOpensOnItsChoice) {
  Prefs::setString("AAA_Players_SelectedMenuItem", "Lee");
  Prefs::setInt("AAA_Lee", 1);
  auto built = screen("Players", {menuItem("Dom", 0, true), menuItem("Jai", 9), menuItem("Lee", 9)}, true);
  // The stored name Lee is matched to its place in the list, index 2. No frame has run, so this
  // happens while the screen is being shown.
  EXPECT_EQ(built.screen->currentSelectedIndex, 2);
}

TEST_F(MenuScreen, TwoEnabledScreensEachKeepTheirOwnChoice) {
  Prefs::setString("AAA_Places_SelectedMenuItem", "City");
  Prefs::setInt("AAA_Lee", 1);
  Prefs::setInt("AAA_currency", 1000);
  auto riders = screen("Players", {menuItem("Dom", 0, true), menuItem("Lee", 9)}, true);
  auto places = screen("Places", {menuItem("City", 0, true), menuItem("Beach", 10)}, true);
  auto tricks = screen("Tricks", {menuItem("Superman", 100), menuItem("Tail Grab", 200)}, false);
  // The manager holds a single current screen. Checking that it is the tricks screen makes the
  // rider press below a press on a screen that is not current, which is the case under test.
  ASSERT_EQ(kit->currentSelectedMenu.get(), tricks.screen) << "the tricks were set up last";
  frame();
  riders.next->onClick.raise();
  frame();
  riders.action->onClick.raise();
  EXPECT_EQ(AAAMenu::GetNameOfSelectedMenuScreenItem("Players"), "Lee");
  EXPECT_EQ(AAAMenu::GetSelectedLevel(), "City") << "choosing a rider leaves the place alone";

  // Buying a trick while the rider screen was the last one set up chooses nothing.
  riders.object()->setActive(false);
  // Showing the riders again makes them the last screen set up before the trick is bought.
  riders.object()->setActive(true);
  tricks.action->onClick.raise();
  // The dialog is looked up a frame after the press, and the result of Buy is read a frame after
  // that press too.
  frame();
  ASSERT_NE(openDialog(), nullptr);
  openDialog()->buyButton->onClick.raise();
  frame();
  EXPECT_EQ(Prefs::getInt("AAA_Superman", 0), 1);
  EXPECT_EQ(AAAMenu::GetNameOfSelectedMenuScreenItem("Players"), "Lee");
  EXPECT_EQ(AAAMenu::GetSelectedLevel(), "City");
  // 1000 less the 100 for Superman. Choosing Lee cost nothing, because his flag was already 1.
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 900);
  (void)places;
}

TEST_F(MenuScreen, WithNothingChosenTheOwnedItemOnShowIsChosenWithoutABuyDialog) {
  // The label still reads Buy from the locked item shown the frame before.
  Prefs::setInt("AAA_currency", 1000);
  auto built = screen("Players", {menuItem("Anna", 500), menuItem("Dom", 0, true)}, true);
  frame();
  ASSERT_EQ(built.label->text(), "Buy");
  built.next->onClick.raise();
  // The action button is not pressed: this frame's refresh alone turns the owned item on show into
  // the choice.
  frame();
  EXPECT_EQ(AAAMenu::GetNameOfSelectedMenuScreenItem("Players"), "Dom");
  frame();
  EXPECT_EQ(dialogCount(), 0);
  // The balance would have covered Anna's 500, so a purchase made by mistake would show up here as
  // a lower figure.
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 1000);
  EXPECT_EQ(built.label->text(), "Selected");
}

TEST_F(MenuScreen, TheRefreshLogsItsReadsOncePerChangeNotEveryFrame) {
  auto built = screen("Players", {menuItem("Dom", 0, true), menuItem("Anna", 500)}, true);
  // Capture begins after the screen is built, so lines logged while showing it are not counted.
  test::LogCapture log;
  frames(60);
  EXPECT_EQ(log.count("checking "), 1);
  EXPECT_EQ(log.count("Get bool PP"), 0);
  built.next->onClick.raise();
  frames(60);
  // The count runs on from the first 60 frames: one read for the opening item and one for the
  // press.
  EXPECT_EQ(log.count("checking "), 2);
}

TEST_F(MenuScreen, AnAbsentAttributeKeyStoresItsStartingValueAndRowsFollowTheItemOnShow) {
  Prefs::setInt("AAA_Anna", 1);
  // Anna gets a stored value that differs from the starting 1, so the slider reveals whose value
  // the row shows.
  Prefs::setFloat("AAA_Players_Anna_balance", 3.0f);
  auto built = screen("Players", {menuItem("Dom", 0, true), menuItem("Anna", 500)}, true,
                      {menuAttribute("balance", 40, 1, 5, 1)});
  frames(2);
  // The fallback of -1 tells a missing key from a stored 1. The key is "AAA_" plus the row's
  // `prefID`, which joins screen, item and attribute as in "Players_Dom_balance".
  EXPECT_FLOAT_EQ(Prefs::getFloat("AAA_Players_Dom_balance", -1), 1.0f);
  EXPECT_EQ(row(built, 0)->prefID, "Players_Dom_balance");
  built.next->onClick.raise();
  frame();
  EXPECT_EQ(row(built, 0)->prefID, "Players_Anna_balance");
  EXPECT_FLOAT_EQ(row(built, 0)->valueUISlider->value(), 3.0f);
  EXPECT_EQ(row(built, 0)->costUIText->text(), "Cost: 40");
  EXPECT_TRUE(row(built, 0)->buyUIButton->gameObject().activeSelf());
}

TEST_F(MenuScreen, ShortListsAndStrayIndicesAreClampedWithOneLine) {
  test::LogCapture log;
  auto single = screen("Scooters", {menuItem("Whirlwind", 0, true)}, true);
  EXPECT_EQ(log.count("less than 2 menu screen items on Scooters"), 1);
  // One item leaves nothing to page to, so both paging buttons are hidden.
  EXPECT_FALSE(single.next->gameObject().activeSelf());
  EXPECT_FALSE(single.prev->gameObject().activeSelf());
  single.object()->setActive(false);
  single.object()->setActive(true);
  EXPECT_EQ(log.count("less than 2 menu screen items"), 1) << "said once";

  auto stray = screen("Places", {menuItem("City", 0, true), menuItem("Beach", 10)}, true);
  // In a list of two, 7 is pulled back to the last index, 1. From then on the index is valid, so
  // ten frames log one line and not ten.
  stray.screen->currentSelectedIndex = 7;
  frames(10);
  EXPECT_EQ(stray.screen->currentSelectedIndex, 1);
  EXPECT_EQ(log.count("is outside the list"), 1);

  auto empty = screen("Empty", {}, true);
  frames(2);
  empty.action->onClick.raise();
  // The count covers showing the empty screen, two frames and the press: one error in all.
  EXPECT_EQ(log.count(LogLevel::Error, "There are no menu screen items to load for Empty"), 1);
}

TEST_F(MenuScreen, ModelIconsAreMadeOnceAndHiddenWithTheScreen) {
  int made = 0;
  AAAMenuScreenItem rider = menuItem("Dom", 0, true);
  rider.isModelAsIcon = true;
  // The factory counts its own runs. `made` is captured by reference, so the template must not run
  // after this test body ends.
  rider.itemModel = Template("DomModel", [&made](Transform* parent) -> GameObject& {
    ++made;
    return GameObject::create("DomModel", parent);
  });
  auto built = screen("Players", {rider, menuItem("Anna", 9)}, true);
  for (int visit = 0; visit < 4; ++visit) {
    frame();
    built.object()->setActive(false);
    built.object()->setActive(true);
  }
  frame();
  EXPECT_EQ(made, 1);
  // Read from the screen's own list, because `rider` was copied on its way in and does not receive
  // the instance.
  GameObject& model = built.screen->menuScreenItems[0].itemModelInst->gameObject();
  EXPECT_TRUE(model.activeSelf());
  built.object()->setActive(false);
  EXPECT_FALSE(model.activeSelf()) << "the model leaves with its screen";
}

}  // namespace
}  // namespace hp
