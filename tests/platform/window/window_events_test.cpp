/*
 * Feeds hand-built SDL events through two steps: windowChangeOf sorts an event into a WindowChange
 * for one window id, and applyWindowChange carries that change out on a world. Keeping the steps
 * apart lets the tests run without a real window.
 */
#include "platform/window/window_events.h"

#include <gtest/gtest.h>

#include "tests/support/world_fixture.h"

namespace hp::platform {
namespace {

struct PauseListener : Component {
  // Keeps each call in order, so a repeated or swapped notification fails the comparison too.
  std::vector<bool> heard;
  void onApplicationPause(bool paused) override { heard.push_back(paused); }
};

// The default id 7 is the one the tests pass as their own window; another id stands for a foreign
// window.
SDL_Event windowEvent(Uint8 kind, Uint32 windowId = 7) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  e.window.windowID = windowId;
  return e;
}

class WindowEventsTest : public test::WorldTest {};

TEST_F(WindowEventsTest, FocusLossPausesAndRegainResumes) {
  auto& listener = make("Listener").addComponent<PauseListener>();
  frame();
  EXPECT_TRUE(applyWindowChange(windowChangeOf(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), 7), *world));
  EXPECT_TRUE(world->applicationPaused());
  applyWindowChange(windowChangeOf(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), 7), *world);
  EXPECT_FALSE(world->applicationPaused());
  EXPECT_EQ(listener.heard, (std::vector<bool>{true, false}));
}

TEST_F(WindowEventsTest, OtherWindowsAndOtherEventsChangeNothing) {
  EXPECT_EQ(windowChangeOf(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, 8), 7), WindowChange::None);
  EXPECT_EQ(windowChangeOf(windowEvent(SDL_WINDOWEVENT_MOVED), 7), WindowChange::None);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  EXPECT_FALSE(applyWindowChange(windowChangeOf(key, 7), *world));
  EXPECT_FALSE(world->applicationPaused());
}

TEST_F(WindowEventsTest, ClosingTheWindowAsksTheGameToQuit) {
  // SDL_QUIT carries no window id, so it must count whichever window is asked about.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(windowChangeOf(quit, 7), WindowChange::CloseRequested);
  applyWindowChange(WindowChange::CloseRequested, *world);
  EXPECT_TRUE(world->quitRequested());
  EXPECT_EQ(windowChangeOf(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), 7), WindowChange::Resized);
}

}  // namespace
}  // namespace hp::platform
