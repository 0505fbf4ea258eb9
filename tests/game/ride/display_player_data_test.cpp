/*
 * Checks that DisplayPlayerData writes the player's balance, with separators, into the Text beside
 * it when the object's name calls for it, and otherwise leaves that text alone. Configuration
 * caches and separators are static state that outlives a test, so the fixture resets them before
 * and after.
 */
#include "game/ride/display_player_data.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/gameflow/number_format.h"
#include "game/persistence/configuration_director.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class BalanceLabel : public test::WorldTest {
 protected:
  void SetUp() override {
    ConfigurationDirector::resetCachesForTesting();
    NumberFormat::overrideSeparators(',', '.');
  }
  void TearDown() override {
    WorldTest::TearDown();
    ConfigurationDirector::resetCachesForTesting();
    NumberFormat::overrideSeparators(std::nullopt, std::nullopt);
  }
  Text& labelNamed(const std::string& name) {
    GameObject& object = make(name);
    // The starting text is a marker: a label that still reads this after a frame was not written
    // to.
    auto& text = object.addComponent<Text>("authored");
    object.addComponent<DisplayPlayerData>();
    return text;
  }
};

TEST_F(BalanceLabel, TheObjectsNameSaysWhetherItShowsTheBalance) {
  ConfigurationDirector::Player::SetMoney(12345);
  Text& money = labelNamed("HomeMoneyLabel");
  Text& coins = labelNamed("CoinsText");
  Text& other = labelNamed("Title");
  frame();
  EXPECT_EQ(money.text(), "12,345");
  EXPECT_EQ(coins.text(), "12,345");
  EXPECT_EQ(other.text(), "authored");
  ConfigurationDirector::Player::SetMoney(0);
  frame();
  EXPECT_EQ(coins.text(), "0") << "an empty balance shows as 0, not as nothing";
}

}  // namespace
}  // namespace hp
