/*
 * Checks the on-screen form of the dialog queue: the view turns the current dialog into named
 * interface objects, and taps or named clicks on them answer it. The fixture sets a 1280 x 720
 * screen, starts the event system and installs the view. After opening a dialog a test must run a
 * frame before it looks for the widgets. Text is then read back by object name.
 */
#include "engine/services/dialog_view.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/services/local_dialog_services.h"
#include "engine/services/local_game_services.h"
#include "engine/services/modal_dialog.h"
#include "engine/services/services.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

using test::LogCapture;

class DialogViewTest : public test::WorldTest {
 protected:
  DialogViewTest() {
    world->screen().width = 1280;
    world->screen().height = 720;
    world->get<UiEventSystem>();
    installDialogView(*world);
  }
  DialogQueue& dialogs() { return world->get<DialogQueue>(); }
  std::string textOf(const char* name) {
    GameObject* object = world->findObject(name);
    Text* text = object ? object->getComponent<Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  /// Press and release at a point in UI pixels (origin top-left), each in its own frame.
  void tap(Vec2 ui) {
    auto& input = Input::system();
    // Mouse positions count y from the bottom, so it is flipped against the screen height: (5, 5)
    // becomes (5, 715).
    input.setMousePosition({ui.x, 720 - ui.y});
    input.pressMouseButton(0);
    frame();
    input.releaseMouseButton(0);
    frame();
  }
  // The object must already exist, as the lookup is dereferenced unchecked; run a frame after
  // opening the dialog.
  Vec2 centreOf(const char* name) { return computeUiLayout(*world->findObject(name)).rect.center(); }
};

TEST_F(DialogViewTest, AlertShowsAsUiAndAClickAnywhereDismissesIt) {
  Services::showAlert("Thanks for sharing!", "Your reward has been added");
  frame();
  EXPECT_EQ(textOf("ModalDialogTitle"), "Thanks for sharing!");
  EXPECT_EQ(textOf("ModalDialogMessage"), "Your reward has been added");
  EXPECT_EQ(textOf("ModalDialogButtonLabel"), "OK");
  Input::setMousePosition({640, 360});
  frame();
  EXPECT_TRUE(Input::isPointerOverUI()) << "the backdrop covers the game";

  tap({5, 5});  // far from the panel
  EXPECT_FALSE(dialogs().hasOpenDialog());
  // The queue is empty after the tap, but the view gets one more frame to remove its widgets.
  frame();
  EXPECT_EQ(world->findObject("ModalDialogBackdrop", true), nullptr);
  EXPECT_FALSE(Input::isPointerOverUI());
}

TEST_F(DialogViewTest, RatingButtonsAnswerByTapAndByReplayedClick) {
  LogCapture log;
  Services::requestStoreRating();
  frame();
  // Button objects are numbered by their index in the dialog, so 1 is "Later" and 0 is "Rate now".
  tap(centreOf("ModalDialogButton1"));
  EXPECT_EQ(log.count("the player chose \"Later\""), 1);

  Services::requestStoreRating();
  frame();
  Input::system().sendUiCommand({UiCommand::Kind::Click, "ModalDialogButton0"});
  frame();
  EXPECT_EQ(log.count("the player chose \"Rate now\""), 1);
  EXPECT_FALSE(dialogs().hasOpenDialog());
}

TEST_F(DialogViewTest, TwoClicksInOneFrameAnswerOnlyTheDialogTheyWereOn) {
  Services::showAlert("first", "");
  Services::showAlert("second", "");
  frame();
  Input::system().sendUiCommand({UiCommand::Kind::Click, "ModalDialogButton0"});
  // Both clicks are queued before the frame. The first closes "first", and "second" then offers a
  // button of the same name, which the leftover click must not press.
  Input::system().sendUiCommand({UiCommand::Kind::Click, "ModalDialogButton0"});
  frame();
  ASSERT_EQ(dialogs().size(), 1u);
  EXPECT_EQ(textOf("ModalDialogTitle"), "second");
  EXPECT_EQ(world->findObject("ModalDialogMessage"), nullptr) << "no message, no message text";
}

TEST_F(DialogViewTest, LeaderboardPanelListsTheRanks) {
  // SQLite keeps a database of this name in memory, so the test leaves no file behind.
  LocalGameServices services(dialogs(), ":memory:");
  services.reportScore(150, "scoreboard");
  services.reportScore(7500, "scoreboard");
  services.initialise();
  services.showLeaderboard();
  frame();
  const std::string lines = textOf("ModalDialogLines");
  // Searching backwards from position 0 can match at the very start alone, so this is a "starts
  // with" test.
  EXPECT_EQ(lines.rfind("1. 7500  ", 0), 0u) << lines;
  EXPECT_NE(lines.find("\n2. 150  "), std::string::npos) << lines;
  EXPECT_EQ(textOf("ModalDialogMessage"), "scoreboard");
}

}  // namespace
}  // namespace hp
