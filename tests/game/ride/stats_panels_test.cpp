/*
 * Builds a menu carousel holding one model with vehicle stats, one with no stats and one with
 * level stats, then reads back the strings two panels write into their Text components. The tests
 * steer the panels through carousel->index and run frames, since a panel picks up the selected
 * model during a frame. The scooter panel is handed the carousel, while the place panel gets no
 * reference and has to find it.
 */
#include "game/ride/stats_panels.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/frontend/menu_script.h"
#include "game/ride/item_stats.h"
#include "tests/game/persistence/persistence_fixture.h"
#include "tests/support/log_capture.h"

namespace hp {
namespace {

class StatsPanels : public test::PersistenceTest {
 protected:
  void SetUp() override {
    PersistenceTest::SetUp();
    ConstructionScope scope(*world);
    GameObject& holder = make("Menu_Manager");
    carousel = &holder.addComponent<MenuScript>();
    carousel->menuType = MenuType::items;
    GameObject& comet = make("Comet", &holder.transform());
    auto& v = comet.addComponent<VehicleStats>();
    v.maximumSpeed = 520;
    v.hp = 380;
    v.weight = 4.5f;
    v.nitroTime = 0;
    v.cost = 1200;
    GameObject& plain = make("Plain", &holder.transform());
    GameObject& city = make("City", &holder.transform());
    auto& level = city.addComponent<LevelStats>();
    level.cost = 0;
    level.firstPrize = 20000;
    level.secondPrize = 10000;
    level.thirdPrize = 5000;
    // The order fixes the indices the tests use: 0 is Comet, 1 is Plain, 2 is City.
    carousel->menuCars = {{&comet}, {&plain}, {&city}};
  }
  Text& text(const std::string& name) { return make(name).addComponent<Text>(); }

  MenuScript* carousel = nullptr;
};

TEST_F(StatsPanels, TheScooterPanelReadsAsAScootersAndPrefersTheStoredAttributes) {
  BikeStatsUI& panel = make("BikePanel").addComponent<BikeStatsUI>();
  panel.menuScript = carousel;
  panel.bikeName = &text("Name");
  panel.maxSpeed = &text("Speed");
  panel.maxPower = &text("Agility");
  panel.weight = &text("Weight");
  panel.cost = &text("Cost");
  panel.hasNitro = &text("Deck");
  // Comet has a nitroTime of 0, and the panel is expected to leave this text as it stands rather
  // than write a value.
  panel.hasNitro->setText("as authored");
  frame();
  EXPECT_EQ(panel.bikeName->text(), "Name : Comet");
  EXPECT_EQ(panel.maxSpeed->text(), "Speed : 520");
  EXPECT_EQ(panel.maxPower->text(), "Agility : 380");
  EXPECT_EQ(panel.weight->text(), "Weight : 4.5kg");
  EXPECT_EQ(panel.cost->text(), "Cost : $ 1,200");
  EXPECT_EQ(panel.hasNitro->text(), "as authored");

  // The attribute menu and the model name form part of the preference key. The stored 560 then
  // replaces the component's 520, while agility has no stored value here and stays at 380.
  panel.attributeMenu = "Scooters";
  Prefs::setFloat("AAA_Scooters_Comet_Speed", 560);
  frame();
  EXPECT_EQ(panel.maxSpeed->text(), "Speed : 560");
  EXPECT_EQ(panel.maxPower->text(), "Agility : 380");
}

TEST_F(StatsPanels, AModelWithoutStatsIsSaidOncePerModel) {
  BikeStatsUI& panel = make("BikePanel").addComponent<BikeStatsUI>();
  panel.menuScript = carousel;
  panel.bikeName = &text("Name");
  test::LogCapture log;
  carousel->index = 1;
  frames(30);
  EXPECT_EQ(log.count("v is null for BikePanel"), 1);
  EXPECT_EQ(log.count("men name Plain"), 1);
  // City carries LevelStats but no VehicleStats, so to the scooter panel it is another model
  // without stats.
  carousel->index = 2;
  frames(30);
  EXPECT_EQ(log.count("v is null for BikePanel"), 2);
  // Showing Comet in between makes Plain count as a new change of model. The message returns for a
  // third time, so it is tied to the switch and not to a list of models already reported.
  carousel->index = 0;
  frame();
  carousel->index = 1;
  frames(5);
  EXPECT_EQ(log.count("v is null for BikePanel"), 3);
}

TEST_F(StatsPanels, ThePlacePanelFindsTheCarouselAndShowsNamePriceAndMedals) {
  RaceStatsUI* panel = nullptr;
  {
    ConstructionScope scope(*world);
    panel = &make("RacePanel").addComponent<RaceStatsUI>();
    panel->raceName = &text("RaceName");
    panel->cost = &text("RaceCost");
    panel->firstPrize = &text("Gold");
    panel->secondPrize = &text("Silver");
    panel->thirdPrize = &text("Bronze");
  }
  frame();
  EXPECT_EQ(panel->raceName->text(), "");  // Comet is no place
  carousel->index = 2;
  frame();
  EXPECT_EQ(panel->raceName->text(), "Name : City");
  EXPECT_EQ(panel->cost->text(), "Cost : $ 0");
  EXPECT_EQ(panel->firstPrize->text(), "GOLD : 20,000");
  EXPECT_EQ(panel->thirdPrize->text(), "BRONZE : 5,000");
}

}  // namespace
}  // namespace hp
