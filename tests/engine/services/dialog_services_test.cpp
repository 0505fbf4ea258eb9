/*
 * Checks that alerts, rating prompts and custom dialogs pass through one queue, which shows them
 * one at a time and hands the chosen button to a callback. Tests open dialogs through the Services
 * facade or directly on the queue, then answer or dismiss the current one. An open dialog also
 * blocks presses sent by name to the interface beneath it. The last test swaps the alert service
 * out and back.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/services/local_dialog_services.h"
#include "engine/services/modal_dialog.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

using test::LogCapture;

class DialogServicesTest : public test::WorldTest {
 protected:
  DialogQueue& dialogs() { return world->get<DialogQueue>(); }
};

TEST_F(DialogServicesTest, AlertIsAModalThatAClickDismisses) {
  Services::showAlert("HEY!", "You must watch the whole video to gain reward");
  Services::showAlert("Thanks for sharing!", "Your reward has been added");
  ASSERT_EQ(dialogs().size(), 2u);
  EXPECT_EQ(dialogs().current()->kind, DialogKind::Alert);
  EXPECT_EQ(dialogs().current()->title, "HEY!");
  EXPECT_EQ(dialogs().current()->message, "You must watch the whole video to gain reward");
  EXPECT_TRUE(dialogs().dismiss());
  EXPECT_EQ(dialogs().current()->title, "Thanks for sharing!") << "queued alerts show one after another";
  EXPECT_TRUE(dialogs().dismiss());
  EXPECT_FALSE(dialogs().hasOpenDialog());
  // With nothing open, dismiss() reports false instead of failing.
  EXPECT_FALSE(dialogs().dismiss());
}

TEST_F(DialogServicesTest, RatingPromptLogsTheAnswerAndDoesNotStack) {
  LogCapture log;
  Services::requestStoreRating();
  // Dropped, since a prompt is already waiting; two alerts in a row would both be queued.
  Services::requestStoreRating();
  ASSERT_EQ(dialogs().size(), 1u);
  // Refers to the dialog inside the queue, so it must not be read after the answer below removes
  // that dialog.
  const ModalDialog& prompt = *dialogs().current();
  EXPECT_EQ(prompt.kind, DialogKind::RatingPrompt);
  EXPECT_EQ(prompt.title, LocalStoreRating::kTitle);
  EXPECT_TRUE(dialogs().answer(0));
  EXPECT_EQ(log.count("Store rating: the player chose \"Rate now\""), 1);

  Services::requestStoreRating();
  // Dismissing counts as an answer: the log shows "Later", just as if that button had been chosen.
  EXPECT_TRUE(dialogs().dismiss());
  EXPECT_EQ(log.count("Store rating: the player chose \"Later\""), 1);
}

TEST_F(DialogServicesTest, AnswersReachTheCallbackOnceAndBadIndicesAreRefused) {
  std::vector<std::string> answers;
  ModalDialog dialog;
  dialog.title = "Buy?";
  dialog.buttons = {"Yes", "No"};
  dialog.dismissButton = 1;
  // Captures answers by reference, so the vector has to outlive the dialog in the queue.
  dialog.onResult = [&](int index, const std::string& label) {
    answers.push_back(std::to_string(index) + label);
    // A follow-up dialog opened from inside the answer goes to the queue, not over this one.
    ModalDialog next;
    next.title = "Done";
    // A dialog shown with no buttons is given a single "OK", as the last expectation checks.
    next.buttons.clear();
    dialogs().show(std::move(next));
  };
  dialogs().show(std::move(dialog));
  LogCapture log;
  // With two buttons the valid indices are 0 and 1. A refused index leaves the dialog open and the
  // callback uncalled, so answer(0) still works.
  EXPECT_FALSE(dialogs().answer(2));
  EXPECT_FALSE(dialogs().answer(-1));
  EXPECT_EQ(log.count(LogLevel::Warning, "has no button"), 2);
  EXPECT_TRUE(dialogs().answer(0));
  EXPECT_EQ(answers, (std::vector<std::string>{"0Yes"}));
  ASSERT_TRUE(dialogs().hasOpenDialog());
  EXPECT_EQ(dialogs().current()->title, "Done");
  EXPECT_EQ(dialogs().current()->buttons, (std::vector<std::string>{"OK"}));
}

TEST_F(DialogServicesTest, WhileADialogIsOpenNamedPressesReachNothingBeneathIt) {
  world->screen().width = 1280;
  world->screen().height = 720;
  world->get<UiEventSystem>();
  GameObject& canvas = make("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& start = make("MenuStartButton", &canvas.transform());
  start.addComponent<RectTransform>().setAnchoredBox({0.5f, 0.5f}, {0, 0}, {200, 60});
  start.addComponent<Image>();
  int clicks = 0;
  start.addComponent<Button>().onClick.subscribe([&clicks] { ++clicks; });

  Services::showAlert("Thanks!", "Thanks!!! Heres 25");
  LogCapture log;
  // The press names its target instead of a screen point, so a covering backdrop could not stop
  // it; it has to be refused by name.
  Input::system().sendUiCommand({UiCommand::Kind::Click, "MenuStartButton"});
  frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log.count(LogLevel::Warning, "\"MenuStartButton\" refused: the dialog \"Thanks!\""), 1);

  Input::system().answerDialog(0);
  // The answer is sent through the input system, so a frame runs to close the dialog before the
  // button is pressed again.
  frame();
  Input::system().sendUiCommand({UiCommand::Kind::Click, "MenuStartButton"});
  frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(DialogServicesTest, ServicesCanBeReplacedAndRestored) {
  struct CountingAlerts : NativeAlerts {
    int shown = 0;
    void showAlert(const std::string&, const std::string&) override { ++shown; }
  };
  // The test keeps its own share of the service, so the count can be read after handing it over.
  auto counting = std::make_shared<CountingAlerts>();
  Services::system().setAlerts(counting);
  Services::showAlert("a", "b");
  EXPECT_EQ(counting->shown, 1);
  EXPECT_FALSE(dialogs().hasOpenDialog());
  // Null brings back the default alerts, which go to the queue again.
  Services::system().setAlerts(nullptr);
  Services::showAlert("a", "b");
  EXPECT_TRUE(dialogs().hasOpenDialog());
}

}  // namespace
}  // namespace hp
