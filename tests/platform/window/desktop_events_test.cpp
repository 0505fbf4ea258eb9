/*
 * Sends SDL events through the desktop event handler and checks where each one ends up: the
 * window, the world's screen size, an open dialog or the game's input. A fake window stands in for
 * the real one, and the world supplies the dialog queue and the input system. Window changes show
 * at once, whereas input and dialog answers show only after frame(). The handler is created before
 * a dialog is laid out, because its constructor gives the screen the window's size.
 */
#include "platform/window/desktop_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/services/modal_dialog.h"
#include "engine/ui/font_metrics.h"
#include "platform/gl/dialog_layout.h"
#include "platform/window/window.h"
#include "tests/support/world_fixture.h"

namespace hp::platform {
namespace {

/// A window that grows when it goes fullscreen, as a real one does.
struct FakeWindow : Window {
  bool full = false;
  int width = 1280, height = 720;
  // The resize event in the first test carries the same id, marking it as meant for this window.
  std::uint32_t windowId() const override { return 7; }
  int pixelWidth() const override { return full ? 1920 : width; }
  int pixelHeight() const override { return full ? 1080 : height; }
  float dpiScale() const override { return 1.0f; }
  void toggleFullscreen() override { full = !full; }
};

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

SDL_Event click(Uint32 type, Vec2 at) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  // Positions are cut to whole window points. At a scale of 1.0 these equal pixels, so layout
  // coordinates can be used as they are.
  e.button.x = int(at.x);
  e.button.y = int(at.y);
  return e;
}

class DesktopEventsTest : public test::WorldTest {
 protected:
  InputSystem& input() { return world->get<InputSystem>(); }
  /// Opens a two-button dialog; answers land in `answers`.
  DialogLayout openDialog() {
    ModalDialog dialog;
    dialog.title = "Rate the game";
    dialog.message = "Enjoying it?";
    dialog.buttons = {"Yes", "Later"};
    dialog.dismissButton = 1;
    // Called from within frame(), once the answer has come through the input.
    dialog.onResult = [this](int button, const std::string&) { answers.push_back(button); };
    world->get<DialogQueue>().show(dialog);
    // Lays the dialog out with the screen size and scale in use, so that clicks can be aimed at
    // its buttons.
    return layoutDialog(*world->get<DialogQueue>().current(), world->screen().width, world->screen().height, 1.0f,
                        [this](const std::string& text, float px, float width) {
                          return world->get<FontMetrics>().breakLines(text, px, false, true, width);
                        });
  }
  FakeWindow window;
  std::vector<int> answers;
};

TEST_F(DesktopEventsTest, TheScreenFollowsTheWindowAndF11TogglesFullscreenOncePerPress) {
  DesktopEvents events(window, *world);
  EXPECT_EQ(world->screen().width, 1280);
  events.handle(key(SDL_KEYDOWN, SDLK_F11));
  EXPECT_TRUE(window.full);
  EXPECT_EQ(world->screen().width, 1920);
  EXPECT_EQ(world->screen().height, 1080);
  events.handle(key(SDL_KEYDOWN, SDLK_F11, 1));  // held: the key repeats, the window stays
  // Toggling on the repeat as well would have put the window back to windowed here.
  EXPECT_TRUE(window.full);

  // Changed behind the handler's back: the screen learns of the new width from the event below,
  // not from the window itself.
  window.full = false;
  window.width = 800;
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resized.window.windowID = 7;
  events.handle(resized);
  EXPECT_EQ(world->screen().width, 800);
  EXPECT_FALSE(events.closeRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  events.handle(quit);
  EXPECT_TRUE(events.closeRequested());
}

TEST_F(DesktopEventsTest, WithoutADialogEscapeAndClicksAreTheGamesInput) {
  DesktopEvents events(window, *world);
  events.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
  events.handle(click(SDL_MOUSEBUTTONDOWN, {640, 360}));
  frame();
  EXPECT_TRUE(input().getKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input().getMouseButtonDown(0));
}

TEST_F(DesktopEventsTest, AnOpenDialogTakesItsClicksAndEscapeAndLetsReleasesThrough) {
  DesktopEvents events(window, *world);
  const DialogLayout layout = openDialog();
  ASSERT_EQ(layout.buttons.size(), 2u);
  // Answers go through the input, so they take effect in the next frame (and are recorded).
  events.handle(click(SDL_MOUSEBUTTONDOWN, layout.buttons[0].center()));
  // The click lands on the first button, so the answer is index 0.
  frame();
  EXPECT_EQ(answers, std::vector<int>{0});

  // Each answer closes the dialog, so it is opened again for the next step. Its contents and the
  // screen are unchanged, so `layout` still fits.
  openDialog();
  events.handle(click(SDL_MOUSEBUTTONDOWN, {layout.panel.x + 4, layout.panel.y + 4}));  // on the panel
  frame();
  // A click on the panel beside the buttons answers with dismissButton, 1, just as Escape does
  // further down.
  EXPECT_EQ(answers, (std::vector<int>{0, 1}));

  openDialog();
  events.handle(click(SDL_MOUSEBUTTONDOWN, {2, 2}));  // off the panel: nothing
  frame();
  EXPECT_TRUE(world->get<DialogQueue>().hasOpenDialog());
  events.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
  frame();
  EXPECT_EQ(answers, (std::vector<int>{0, 1, 1}));
  EXPECT_FALSE(input().getKeyDown(KeyCode::Escape)) << "the dialog's Escape reached the game";
  EXPECT_FALSE(input().getMouseButtonDown(0)) << "a dialog's click reached the game";

  // A button held when a dialog opens is still let go of.
  events.handle(click(SDL_MOUSEBUTTONDOWN, {2, 2}));
  frame();
  openDialog();
  events.handle(click(SDL_MOUSEBUTTONUP, {2, 2}));
  frame();
  // If the dialog swallowed the release too, the game would go on seeing the button as held.
  EXPECT_TRUE(input().getMouseButtonUp(0));
  EXPECT_FALSE(input().getMouseButton(0));
}

}  // namespace
}  // namespace hp::platform
