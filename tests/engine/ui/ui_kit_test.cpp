/*
 * Registers elements under a category and a name, shows and hides them through the static UiKit
 * calls, and reads the outcome from each object's active flag. The steps build on one another,
 * since each call starts from what the one before left shown.
 */
#include "engine/ui/ui_kit.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

class UiKitTest : public UiTest {};

TEST_F(UiKitTest, ShowsAndHidesElementsByCategoryAndName) {
  GameObject& win = box("WinPanel", {0, 0}, {100, 100});
  win.addComponent<UiKitElement>("Win", "WinMenu");
  GameObject& lose = box("LoseMenu", {0, 0}, {100, 100});
  lose.addComponent<UiKitElement>("Win", "");  // named after its object
  // Shares its name with the win element but not its category, so it must stay active through
  // every call below.
  GameObject& otherCategory = box("WinMenu", {0, 0}, {100, 100});
  otherCategory.addComponent<UiKitElement>("Pause", "WinMenu");
  // Hidden from the start: never woken, still found.
  win.setActive(false);
  frame();

  EXPECT_FALSE(UiKit::isShown("Win", "WinMenu"));
  EXPECT_TRUE(UiKit::show("Win", "WinMenu"));
  EXPECT_TRUE(win.activeSelf());
  EXPECT_TRUE(UiKit::isShown("Win", "WinMenu"));
  EXPECT_TRUE(otherCategory.activeSelf());

  // Hides the rest of its own category only: the win panel goes, the Pause element stays.
  EXPECT_TRUE(UiKit::showOnly("Win", "LoseMenu"));
  EXPECT_FALSE(win.activeSelf());
  EXPECT_TRUE(lose.activeSelf());
  EXPECT_TRUE(otherCategory.activeSelf());

  EXPECT_TRUE(UiKit::hide("Win", "LoseMenu"));
  EXPECT_FALSE(lose.activeSelf());

  LogCapture log;
  EXPECT_FALSE(UiKit::show("Win", "Nothing"));
  EXPECT_FALSE(UiKit::showOnly("Win", "Nothing"));
  // Both failed calls warn, hence 2.
  EXPECT_EQ(log.count(LogLevel::Warning, "\"Nothing\" in category \"Win\""), 2);
  EXPECT_FALSE(lose.activeSelf());  // a failed showOnly hides nothing
}

}  // namespace
}  // namespace hp::test
