/*
 * Draws through Gui from a component's onGui and inspects the commands that a frame leaves behind,
 * then checks Texture by itself without a world. The component's drawing switch takes the test
 * from two commands to none, which shows that old commands are dropped even when nothing new is
 * drawn. The screen size is set before the first frame, because the bar works out its rectangle
 * from it while drawing.
 */
#include "engine/ui/gui.h"

#include <gtest/gtest.h>

#include "engine/ui/texture.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

// Draws a loading bar along the bottom edge, reaching below the screen.
class ProgressBar : public Component {
 public:
  std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1, Color::white());
  float progress = 0.5f;
  bool drawing = true;
  void onGui() override {
    if (!drawing) return;
    const int w = Screen::width(), h = Screen::height();
    Gui::setColor(Color::white());
    // With a 1280x720 screen, h / 80 is 9 in whole numbers, so the bar starts at y 711; half
    // progress makes it 640 wide. Its height is the full 720, hence the part below the screen.
    Gui::drawTexture(Rect(0, float(h - h / 80), progress * float(w), float(h)), white);
    Gui::label(Rect(0, 0, 100, 20), "Loading");
  }
};

class GuiTest : public WorldTest {};

TEST_F(GuiTest, CallsOfAFrameAreCollectedAndClearedBeforeTheNext) {
  world->screen().width = 1280;
  world->screen().height = 720;
  auto& bar = make("Loader").addComponent<ProgressBar>();
  frame();
  const auto& commands = world->get<GuiSystem>().commands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, GuiDrawCommand::Kind::Texture);
  EXPECT_EQ(commands[0].rect, (Rect{0, 711, 640, 720}));
  EXPECT_EQ(commands[0].texture, bar.white);
  EXPECT_EQ(commands[0].color, Color::white());
  EXPECT_EQ(commands[1].text, "Loading");

  frame();
  EXPECT_EQ(world->get<GuiSystem>().commands().size(), 2u);  // redrawn, not accumulated
  bar.drawing = false;
  frame();
  EXPECT_TRUE(world->get<GuiSystem>().commands().empty());

  LogCapture log;
  // A draw without a texture adds no command and warns once.
  Gui::drawTexture(Rect(0, 0, 1, 1), nullptr, Color::white());
  EXPECT_TRUE(world->get<GuiSystem>().commands().empty());
  EXPECT_EQ(log.count(LogLevel::Warning, "without a texture"), 1);
}

TEST(TextureTest, PixelsRevisionAndBadInput) {
  Texture texture(2, 2);
  const auto first = texture.revision();
  texture.setPixel(1, 0, Color{1, 0, 0, 1});
  EXPECT_EQ(texture.revision(), first);  // not visible to the renderer until applied
  texture.apply();
  EXPECT_EQ(texture.revision(), first + 1);
  EXPECT_EQ(texture.pixel(1, 0), (Color{1, 0, 0, 1}));
  // Four bytes per pixel: pixel (1, 0) is the second, so its red is byte 4 and its alpha byte 7.
  EXPECT_EQ(texture.rgba()[4], 255);
  EXPECT_EQ(texture.rgba()[7], 255);

  LogCapture log;
  // Valid columns are 0 and 1. The write is dropped, and reading the same place gives the clear
  // colour.
  texture.setPixel(2, 0, Color::white());
  EXPECT_EQ(texture.pixel(2, 0), Color::clear());
  // Sizes below 1 are raised to 1, so even bad input yields a 1x1 texture.
  Texture empty(0, -3);
  EXPECT_EQ(empty.width(), 1);
  EXPECT_EQ(empty.height(), 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "Texture"), 2);
}

}  // namespace
}  // namespace hp::test
