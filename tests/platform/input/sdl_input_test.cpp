/*
 * Follows SDL events on their way into the input system: key codes are translated, positions
 * become pixels counted from the bottom left, and fingers become touches. The first two tests call
 * the conversion functions directly. The others pass hand-built events to handle() along with the
 * surface size, then run a frame before reading the input state.
 */
#include "platform/input/sdl_input.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/input/sdl_keys.h"
#include "tests/support/world_fixture.h"

namespace hp::platform {
namespace {

TEST(SdlKeys, TheGameKeysMapAndOthersAreNone) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  // Several SDL keys may share one game key: Escape and the Back key both give Escape, and keypad
  // Enter gives Return. Keys without a mapping give None.
  const Case cases[] = {{SDLK_a, KeyCode::A},
                        {SDLK_z, KeyCode::Z},
                        {SDLK_0, KeyCode::Alpha0},
                        {SDLK_9, KeyCode::Alpha9},
                        {SDLK_F1, KeyCode::F1},
                        {SDLK_F12, KeyCode::F12},
                        {SDLK_UP, KeyCode::UpArrow},
                        {SDLK_LEFT, KeyCode::LeftArrow},
                        {SDLK_SPACE, KeyCode::Space},
                        {SDLK_ESCAPE, KeyCode::Escape},
                        {SDLK_AC_BACK, KeyCode::Escape},
                        {SDLK_KP_ENTER, KeyCode::Return},
                        {SDLK_RSHIFT, KeyCode::RightShift},
                        {SDLK_F13, KeyCode::None},
                        {SDLK_CAPSLOCK, KeyCode::None}};
  for (const Case& c : cases) EXPECT_EQ(keyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST(SdlInputCoordinates, WindowPointsBecomeBottomLeftPixels) {
  // The size is in pixels and the scale is pixels per window point. Point (1280, 720) doubles to
  // (2560, 1440), and flipping y gives 1440 - 1440 = 0. Touches come as fractions of the surface
  // instead: 0.25 down is 360 pixels, so y is 1440 - 360 = 1080.
  const SurfaceSize hiDpi{2560, 1440, 2.0f};
  EXPECT_EQ(pointerPixels(0, 0, hiDpi), Vec2(0, 1440)) << "top-left of the window";
  EXPECT_EQ(pointerPixels(1280, 720, hiDpi), Vec2(2560, 0));
  EXPECT_EQ(touchPixels(0.5f, 0.25f, hiDpi), Vec2(1280, 1080));
}

class SdlInputTest : public test::WorldTest {
 protected:
  InputSystem& input() { return world->get<InputSystem>(); }
  // Gone before the world, whose input it hands its rumble to.
  std::unique_ptr<SdlInput> owned = std::make_unique<SdlInput>(world->get<InputSystem>());
  // Refers into `owned`, so it must be declared after it and not be used once TearDown() has reset
  // it.
  SdlInput& sdl = *owned;
  void TearDown() override {
    owned.reset();
    WorldTest::TearDown();
  }
  SurfaceSize surface{1280, 720, 1.0f};
  static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    // Zero-initialised, so fields a test does not set hold zero rather than garbage.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }
};

TEST_F(SdlInputTest, KeyRepeatIsNotANewPress) {
  sdl.handle(key(SDL_KEYDOWN, SDLK_SPACE), input(), surface);
  frame();
  EXPECT_TRUE(input().getKeyDown(KeyCode::Space));
  // A repeat leaves the key held but must not start a new press, or holding Space would act again
  // and again.
  sdl.handle(key(SDL_KEYDOWN, SDLK_SPACE, 1), input(), surface);
  frame();
  EXPECT_TRUE(input().getKey(KeyCode::Space));
  EXPECT_FALSE(input().getKeyDown(KeyCode::Space));
  sdl.handle(key(SDL_KEYUP, SDLK_SPACE), input(), surface);
  frame();
  EXPECT_TRUE(input().getKeyUp(KeyCode::Space));
}

TEST_F(SdlInputTest, PrimaryButtonAndPointerArriveFlipped) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 20;
  EXPECT_TRUE(sdl.handle(e, input(), surface));
  frame();
  EXPECT_TRUE(input().getMouseButtonDown(0));
  // The click carries its own position, so no motion event is needed first. With a surface 720
  // high, y 20 from the top is 700 from the bottom.
  EXPECT_EQ(input().mousePosition(), Vec2(100, 700));
}

TEST_F(SdlInputTest, FingersBecomeTouchesWithTheirPhases) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 3;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.5f;
  sdl.handle(e, input(), surface);
  frame();
  ASSERT_EQ(input().touches().size(), 1u);
  EXPECT_EQ(input().touches()[0].fingerId, 3);
  EXPECT_EQ(input().touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(input().touches()[0].position, Vec2(640, 360));
  e.type = SDL_FINGERUP;
  sdl.handle(e, input(), surface);
  frame();
  // A lifted finger stays in the list for the frame in which it ends, so the game gets to see the
  // Ended phase.
  ASSERT_FALSE(input().touches().empty());
  EXPECT_EQ(input().touches()[0].phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, WindowEventsAreNotInput) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // The result tells the caller whether the event was input, leaving window events for other code
  // to deal with.
  EXPECT_FALSE(sdl.handle(e, input(), surface));
}

}  // namespace
}  // namespace hp::platform
