/*
 * Presses the buttons of a menu screen and its dialogs, then checks the coins, owned items and
 * attribute values in Prefs. The usual path is openFor(), which gives the screen a frame, presses
 * its action button and gives the new dialog a frame, followed by a press on buy or close and one
 * more frame. A closed dialog is gone by then, so the tests count dialogs instead of touching the
 * old reference. The last tests build permission dialogs by hand, with and without an opener.
 */
#include <gtest/gtest.h>

#include "engine/feedback/feedback_player.h"
#include "engine/prefs/prefs.h"
#include "game/effects/xp_feedbacks_manager.h"
#include "game/menukit/aaa_menu.h"
#include "tests/game/menukit/menu_screen_fixture.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

using QuorvelStudio::AAAMenu;
using QuorvelStudio::AAAModalBuy;
using QuorvelStudio::AAAPermissionModal;
using QuorvelStudio::ModalBuyState;
using test::menuAttribute;
using test::menuItem;

class BuyDialog : public test::MenuScreenTest {
 protected:
  /// Opens the dialog for the item on show through the action button and lets its first frame run.
  AAAModalBuy& openFor(const test::BuiltScreen& built) {
    frame();
    built.action->onClick.raise();
    frame();
    AAAModalBuy* dialog = openDialog();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  // Reads the part's own active flag; a part that was never set counts as hidden.
  static bool shown(const Component* part) { return part && part->gameObject().activeSelf(); }
};

TEST_F(BuyDialog, BelowThePriceItOffersOnlyClose) {
  // One coin short of Anna's 500, the nearest balance that must be refused.
  Prefs::setInt("AAA_currency", 499);
  auto built = screen("Players", {menuItem("Anna", 500), menuItem("Dom", 0, true)}, true);
  AAAModalBuy& dialog = openFor(built);
  EXPECT_EQ(dialog.modalBuyState, ModalBuyState::NO_FUNDS);
  EXPECT_TRUE(shown(dialog.notEnoughFundsTextLabel.get()));
  EXPECT_FALSE(shown(dialog.areYouSureTextLabel.get()));
  EXPECT_FALSE(shown(dialog.buyButton.get()));
  EXPECT_TRUE(shown(dialog.closeButton.get()));
  dialog.closeButton->onClick.raise();
  frame();
  EXPECT_EQ(dialogCount(), 0);
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 499);
}

TEST_F(BuyDialog, TheExactPriceBuysAndTheDialogIsGoneThatFrameAfterPlayingItemImage) {
  make("Feedbacks").addComponent<XPFeedbacksManager>();
  auto& punch = make("ItemImage").addComponent<FeedbackPlayer>();
  punch.add<ScalePunchFeedback>().target = &punch.transform();
  Prefs::setInt("AAA_currency", 500);
  auto built = screen("Players", {menuItem("Anna", 500), menuItem("Dom", 0, true)}, true);
  AAAModalBuy& dialog = openFor(built);
  ASSERT_EQ(dialog.modalBuyState, ModalBuyState::BUY);
  EXPECT_TRUE(shown(dialog.buyButton.get()));
  dialog.buyButton->onClick.raise();
  frame();
  EXPECT_EQ(dialogCount(), 0);
  EXPECT_TRUE(punch.isPlaying());
  // 500 - 500 leaves 0, and the default of -1 keeps a missing key from passing as that.
  EXPECT_EQ(Prefs::getInt("AAA_currency", -1), 0);
  EXPECT_EQ(Prefs::getInt("AAA_Anna", 0), 1);
  EXPECT_EQ(AAAMenu::GetNameOfSelectedMenuScreenItem("Players"), "Anna");
  // The screen gets one more frame to show the new selection in its label.
  frame();
  EXPECT_EQ(built.label->text(), "Selected");
}

TEST_F(BuyDialog, OneDialogAtATimeAndItBuysOnce) {
  Prefs::setInt("AAA_currency", 2000);
  auto built = screen("Players", {menuItem("Anna", 500), menuItem("Dom", 0, true)}, true);
  AAAModalBuy& dialog = openFor(built);
  test::LogCapture log;
  built.action->onClick.raise();
  frame();
  EXPECT_EQ(dialogCount(), 1);
  EXPECT_EQ(log.count("A dialog is already open"), 1);
  // Both presses land in the same frame, while the dialog still exists. One purchase leaves 2000 -
  // 500 = 1500; a second would leave 1000.
  dialog.buyButton->onClick.raise();
  dialog.buyButton->onClick.raise();
  frame();
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 1500);
}

TEST_F(BuyDialog, OwnedItemsAreNotBoughtAgain) {
  // 900 covers the price of 500, so a lack of coins cannot explain the refusal.
  Prefs::setInt("AAA_currency", 900);
  Prefs::setInt("AAA_Anna", 1);
  QuorvelStudio::AAAMenuScreenItem anna = menuItem("Anna", 500);
  frame();
  EXPECT_FALSE(AAAMenu::BuyItem(anna, "Players"));
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 900);
}

// The screen has moved on to Jai when buy is pressed. Buying Anna leaves 2000 - 500 = 1500; buying
// the item on show would leave 1300 and create Jai's key.
TEST_F(BuyDialog, TheDialogBuysWhatItWasOpenedForWhateverTheScreenShowsLater) {
  Prefs::setInt("AAA_currency", 2000);
  auto built = screen("Players", {menuItem("Anna", 500), menuItem("Jai", 700)}, true);
  AAAModalBuy& dialog = openFor(built);
  built.next->onClick.raise();  // a page press that reached the screen anyway
  frame();
  dialog.buyButton->onClick.raise();
  frame();
  EXPECT_EQ(Prefs::getInt("AAA_Anna", 0), 1);
  EXPECT_FALSE(Prefs::hasKey("AAA_Jai"));
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 1500);
}

TEST_F(BuyDialog, AnUpgradeStepComparesTheStepsOwnPriceAndAppliesToTheItemItWasOpenedFor) {
  Prefs::setInt("AAA_currency", 60);
  Prefs::setInt("AAA_Anna", 1);
  auto built = screen("Players", {menuItem("Anna", 500), menuItem("Dom", 0, true)}, true,
                      {menuAttribute("balance", 50, 1, 5, 1)});
  frames(2);
  row(built, 0)->buyUIButton->onClick.raise();
  frame();
  AAAModalBuy* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->modalBuyState, ModalBuyState::BUY) << "60 covers the step's 50, not Anna's 500";
  // Turns the screen from Anna to Dom while the dialog is open; the step still has to go to Anna.
  built.next->onClick.raise();
  frame();
  dialog->buyButton->onClick.raise();
  frame();
  EXPECT_FLOAT_EQ(Prefs::getFloat("AAA_Players_Anna_balance", 0), 2.0f);
  // With a default of 0, reading 1 shows that Dom's starting value was stored and not raised.
  EXPECT_FLOAT_EQ(Prefs::getFloat("AAA_Players_Dom_balance", 0), 1.0f);
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 10);
}

// The attribute climbs from 1 to 5 in steps of 1, so the fourth purchase reaches the top, and 1000
// - 4 * 50 leaves 800.
TEST_F(BuyDialog, FourStepsReachTheMaximumAndThenNothingMoreIsSold) {
  Prefs::setInt("AAA_currency", 1000);
  auto built =
      screen("Players", {menuItem("Dom", 0, true), menuItem("Anna", 9)}, true, {menuAttribute("balance", 50, 1, 5, 1)});
  frames(2);
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(row(built, 0)->buyUIButton->gameObject().activeSelf());
    row(built, 0)->buyUIButton->onClick.raise();
    frame();
    // Looked up afresh on each pass because the dialog of the previous step has closed.
    ASSERT_NE(openDialog(), nullptr);
    openDialog()->buyButton->onClick.raise();
    frames(2);
  }
  EXPECT_FLOAT_EQ(Prefs::getFloat("AAA_Players_Dom_balance", 0), 5.0f);
  EXPECT_FALSE(row(built, 0)->buyUIButton->gameObject().activeSelf());
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 800);
  // Even asked directly, a step at the maximum is refused before the balance is touched.
  EXPECT_FALSE(AAAMenu::BuyItemAttribute(built.screen->menuScreenAttributes[0]));
  EXPECT_EQ(Prefs::getInt("AAA_currency", 0), 800);
}

TEST_F(BuyDialog, APermissionDialogWithoutAnOpenerClosesOnOkAndOnClose) {
  // Each pass needs a new dialog, as the button pressed in the pass before destroyed the last one.
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    GameObject& root = make("Permission");
    auto& dialog = root.addComponent<AAAPermissionModal>();
    dialog.okButton = &make("Ok", &root.transform()).addComponent<Button>();
    dialog.closeButton = &make("Close", &root.transform()).addComponent<Button>();
    frame();
    EXPECT_TRUE(kit->IsDialogOpen());
    (ok ? dialog.okButton : dialog.closeButton)->onClick.raise();
    frame();
    EXPECT_FALSE(kit->IsDialogOpen());
    EXPECT_EQ(world->findObjectOfType<AAAPermissionModal>(), nullptr);
  }
}

TEST_F(BuyDialog, AnOpenersOkHandlerRunsFirstAndTheDialogWaitsForItToClose) {
  GameObject& opener = make("Entry");
  GameObject& root = make("Permission");
  auto& dialog = root.addComponent<AAAPermissionModal>();
  dialog.okButton = &make("Ok", &root.transform()).addComponent<Button>();
  dialog.closeButton = &make("Close", &root.transform()).addComponent<Button>();
  // With an opener set, OK runs the opener's handler but leaves the dialog in the world, unlike
  // the case above where parentCaller stays unset.
  dialog.parentCaller = &opener;
  std::vector<std::string> order;
  dialog.okButton->onClick.subscribe([&] { order.push_back("opener"); });
  frame();
  dialog.okButton->onClick.raise();
  frame();
  EXPECT_EQ(order, std::vector<std::string>{"opener"});
  EXPECT_NE(world->findObjectOfType<AAAPermissionModal>(), nullptr) << "the opener closes it";
}

}  // namespace
}  // namespace hp
