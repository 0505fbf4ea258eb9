#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/frontend/xp_first_load.h"
#include "game/frontend/xp_player_manager.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/xp_settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

void resetStatics() {
  ConfigurationDirector::resetCachesForTesting();
  QuorvelStudio::AAASettings::resetForTesting();
  XPSettings::resetForTesting();
}

XPStats riderRecord(const std::string& name, float scoreMultiplier) {
  XPStats r;
  r.name = name;
  r.scoreMultiplier = scoreMultiplier;
  return r;
}

// A player manager as a scene would carry it: rider records, a models holder with one model per
// rider, and the scooter's body and bar. Materials exist for two scooters.
class PlayerManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    resetStatics();
    for (const char* name : {"Whirlwind", "Whirlwind_bar", "Storm", "Storm_bar"}) {
      Materials::add(std::make_shared<Material>(name, Color::white()));
    }
  }
  void TearDown() override {
    WorldTest::TearDown();
    resetStatics();
  }

  void firstLaunch() {
    make("First launch").addComponent<XPFirstLoad>();
    frame();
  }
  XPPlayerManager& makeManager(const std::string& objectName) {
    ConstructionScope scope(*world);  // the whole tree exists before the manager wakes
    GameObject& object = make(objectName);
    GameObject& models = make("Models", &object.transform());
    for (const char* model : {"Dom", "Anna_Model", "Lucy"}) make(model, &models.transform());
    auto& manager = object.addComponent<XPPlayerManager>();
    manager.players = {riderRecord("Dom", 1.1f), riderRecord("Anna", 1.5f), riderRecord("Lucy", 1.2f)};
    manager.modelsHolder = &models.transform();
    manager.scooterMaterialObject = &make("Scooter body", &object.transform()).addComponent<MeshRenderer>();
    manager.scooterMaterialObjectBar = &make("Scooter bar", &object.transform()).addComponent<MeshRenderer>();
    return manager;
  }
  static std::vector<std::string> shownModels(const XPPlayerManager& manager) {
    std::vector<std::string> shown;
    for (Transform* model : manager.modelsHolder->children()) {
      if (model->gameObject().activeSelf()) shown.push_back(model->gameObject().name());
    }
    return shown;
  }
};

TEST_F(PlayerManagerTest, OnAFirstLaunchDomOnTheWhirlwindGetsThreeOneAndFourHundreds) {
  firstLaunch();
  XPPlayerManager& manager = makeManager("Players");
  EXPECT_EQ(XPPlayerManager::instance.get(), &manager);
  EXPECT_EQ(manager.nameOfSelectedPlayer, "Dom");
  EXPECT_EQ(manager.nameOfSelectedScooter, "Whirlwind");
  ASSERT_TRUE(manager.currentPlayer);
  const XPStats& r = *manager.currentPlayer;
  EXPECT_EQ(r.name, "Dom");
  EXPECT_FLOAT_EQ(r.scoreMultiplier, 1.1f);  // the record's own values stay
  EXPECT_EQ(r.tricksInRowBeforeHeight, 3);
  EXPECT_EQ(r.tricksInRowBeforeHeightDecrease, 1);
  EXPECT_FLOAT_EQ(r.rotateSpeedVertical, 400);
  EXPECT_FLOAT_EQ(r.rotateSpeedHorizontal, 400);
  EXPECT_EQ(r.landingFirstCP, "CP0002");
  EXPECT_EQ(r.landingSecondCP, "CP0007");
  EXPECT_EQ(shownModels(manager), std::vector<std::string>{"Dom"});
  EXPECT_EQ(manager.scooterMaterialObject->material->name, "Whirlwind");
  EXPECT_EQ(manager.scooterMaterialObjectBar->material->name, "Whirlwind_bar");
  EXPECT_EQ(manager.gameObject().scene().name(), world->persistentScene().name());
}

TEST_F(PlayerManagerTest, StoredAttributesAreTruncatedTowardZero) {
  struct Case {
    float stored;
    int expected;
  };
  const Case cases[] = {{2.9f, 2},
                        {-2.5f, -2},
                        {1e20f, 2147483520},
                        {-1e20f, std::numeric_limits<std::int32_t>::min()},
                        {std::numeric_limits<float>::infinity(), 2147483520}};
  firstLaunch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Prefs::setFloat("AAA_Players_Dom_stamina", c.stored);
    Prefs::setFloat("AAA_Players_Dom_balance", c.stored);
    XPPlayerManager& manager = makeManager("Players");
    EXPECT_EQ(manager.currentPlayer->tricksInRowBeforeHeight, c.expected);
    EXPECT_EQ(manager.currentPlayer->tricksInRowBeforeHeightDecrease, c.expected);
    destroy(manager.gameObject());
    frame();
  }
}

TEST_F(PlayerManagerTest, ModelsAreShownByNameContainment) {
  firstLaunch();
  Prefs::setString("AAA_Players_SelectedMenuItem", "Anna");
  EXPECT_EQ(shownModels(makeManager("Players")), std::vector<std::string>{"Anna_Model"});
}

TEST_F(PlayerManagerTest, WithNoStoredChoiceEveryModelShowsAndADefaultRecordRides) {
  LogCapture log;
  XPPlayerManager& manager = makeManager("Players");
  EXPECT_EQ(shownModels(manager), (std::vector<std::string>{"Dom", "Anna_Model", "Lucy"}));
  ASSERT_TRUE(manager.currentPlayer);
  EXPECT_EQ(manager.currentPlayer->tricksInRowBeforeHeight, 0);  // nothing stored reads 0
  EXPECT_EQ(manager.currentPlayer->landingFirstCP, "CP0002");
  EXPECT_EQ(log.count(LogLevel::Warning, "no rider record named \"\""), 1);
}

// The first manager lives on across loads; the next game scene's manager applies the choice the
// player made meanwhile and hands it over before it destroys itself.
TEST_F(PlayerManagerTest, AChoiceMadeAfterTheFirstManagerReachesTheRide) {
  firstLaunch();
  XPPlayerManager& first = makeManager("Players");
  world->sceneManager().registerScene("Game", [this](Scene&) { makeManager("Players (game scene)"); });

  Prefs::setString("AAA_Players_SelectedMenuItem", "Anna");
  Prefs::setString("AAA_Scooters_SelectedMenuItem", "Storm");
  Prefs::setFloat("AAA_Players_Anna_stamina", 2);
  Prefs::setFloat("AAA_Players_Anna_balance", 2);
  Prefs::setFloat("AAA_Scooters_Storm_Agility", 520);
  Prefs::setFloat("AAA_Scooters_Storm_Speed", 610);
  Scenes::loadScene("Game");
  frames(3);

  ASSERT_EQ(XPPlayerManager::instance.get(), &first);
  EXPECT_EQ(world->findObject("Players (game scene)", true), nullptr);
  EXPECT_EQ(first.nameOfSelectedPlayer, "Anna");
  EXPECT_EQ(first.nameOfSelectedScooter, "Storm");
  ASSERT_TRUE(first.currentPlayer);
  const XPStats& r = *first.currentPlayer;
  EXPECT_EQ(r.name, "Anna");
  EXPECT_FLOAT_EQ(r.scoreMultiplier, 1.5f);
  EXPECT_EQ(r.tricksInRowBeforeHeight, 2);
  EXPECT_EQ(r.tricksInRowBeforeHeightDecrease, 2);
  EXPECT_FLOAT_EQ(r.rotateSpeedVertical, 520);
  EXPECT_FLOAT_EQ(r.rotateSpeedHorizontal, 610);
  EXPECT_EQ(shownModels(first), std::vector<std::string>{"Anna_Model"});
  EXPECT_EQ(first.scooterMaterialObject->material->name, "Storm");
  EXPECT_EQ(first.scooterMaterialObjectBar->material->name, "Storm_bar");
}

TEST_F(PlayerManagerTest, AMissingScooterMaterialKeepsTheCurrentLook) {
  firstLaunch();
  Prefs::setString("AAA_Scooters_SelectedMenuItem", "Ghost");
  LogCapture log;
  XPPlayerManager& manager = makeManager("Players");
  EXPECT_EQ(manager.scooterMaterialObject->material, nullptr);
  EXPECT_EQ(log.count(LogLevel::Warning, "\"Ghost\""), 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "\"Ghost_bar\""), 1);
}

}  // namespace
}  // namespace hp::test
