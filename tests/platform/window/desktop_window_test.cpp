/*
 * Pins which video driver names count as having no display and what the two failure texts tell the
 * player. The texts are searched for fragments, so the wording around those fragments can change
 * without breaking a test.
 */
#include "platform/window/desktop_window.h"

#include <gtest/gtest.h>

namespace hp::platform {
namespace {

TEST(DesktopWindow, DriversThatShowNothingCountAsNoDisplay) {
  for (const char* driver : {"offscreen", "dummy", "evdev"}) EXPECT_TRUE(isHeadlessVideoDriver(driver)) << driver;
  for (const char* driver : {"x11", "wayland", "cocoa", "kmsdrm"})
    EXPECT_FALSE(isHeadlessVideoDriver(driver)) << driver;
}

TEST(DesktopWindow, NoDisplayMessageSaysWhyAndHowToRunWithoutOne) {
  const std::string text = noDisplayMessage("x11 not available");
  EXPECT_NE(text.find("No display was found"), std::string::npos);
  EXPECT_NE(text.find("x11 not available"), std::string::npos);
  EXPECT_NE(text.find("--headless"), std::string::npos);
  EXPECT_NE(text.find("xvfb-run"), std::string::npos);
}

TEST(DesktopWindow, MissingOpenGlIsNotReportedAsAMissingScreen) {
  // A display can exist and still lack a usable OpenGL context, so this text must not mention a
  // missing display.
  const std::string text = windowFailedMessage("no OpenGL 3.3 core context: GLXBadFBConfig");
  EXPECT_EQ(text.find("No display"), std::string::npos);
  EXPECT_NE(text.find("OpenGL 3.3"), std::string::npos);
  EXPECT_NE(text.find("--headless"), std::string::npos);
}

}  // namespace
}  // namespace hp::platform
