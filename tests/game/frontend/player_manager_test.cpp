/*
 * Checks how the player manager turns stored menu choices into the rider, scooter, stats and
 * models used for a ride. Each test fills the preferences, then builds a manager, which applies
 * them as it wakes; the results are read from its current player, its visible models and its log
 * warnings. The manager keeps a static instance that survives scene loads, so a test that builds
 * several must destroy each one first, unless the handover between two managers is what it checks.
 * Stored values are read and corrected for the ride but not written back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/pref_assignment.h"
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

// These caches are static and outlive a test's world, so they are cleared on both sides of a test
// to keep one test's choices out of the next.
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
    // The world is torn down before the caches are cleared, so objects shutting down cannot fill
    // them again afterwards.
    WorldTest::TearDown();
    resetStatics();
  }

  void firstLaunch() {
    make("First launch").addComponent<XPFirstLoad>();
    frame();
  }
  /// `configure` runs before the manager wakes and applies the stored choice.
  XPPlayerManager& makeManager(const std::string& objectName,
                               const std::function<void(XPPlayerManager&)>& configure = {}) {
    ConstructionScope scope(*world);  // the whole tree exists before the manager wakes
    GameObject& object = make(objectName);
    GameObject& models = make("Models", &object.transform());
    // Anna_Model has no rider record. It is there to be shown by mistake if models were matched by
    // part of a name instead of the whole.
    for (const char* model : {"Dom", "Anna", "Lucy", "Anna_Model"}) make(model, &models.transform());
    auto& manager = object.addComponent<XPPlayerManager>();
    // The multipliers differ so that a test can tell whose record was used for the ride.
    manager.players = {riderRecord("Dom", 1.1f), riderRecord("Anna", 1.5f), riderRecord("Lucy", 1.2f)};
    manager.modelsHolder = &models.transform();
    manager.scooterMaterialObject = &make("Scooter body", &object.transform()).addComponent<MeshRenderer>();
    manager.scooterMaterialObjectBar = &make("Scooter bar", &object.transform()).addComponent<MeshRenderer>();
    // Runs last, so it can replace the defaults set above, and still inside the scope, so the
    // manager has not yet acted on them.
    if (configure) configure(manager);
    return manager;
  }
  static std::vector<std::string> shownModels(const XPPlayerManager& manager) {
    std::vector<std::string> shown;
    // Names come back in child order and count only the model's own active flag, so comparing with
    // a one-element list also proves that the other models are hidden.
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
  // Stamina feeds tricksInRowBeforeHeight and balance feeds its decrease; agility becomes the
  // vertical rotation speed and speed the horizontal one.
  EXPECT_EQ(r.tricksInRowBeforeHeight, 3);
  EXPECT_EQ(r.tricksInRowBeforeHeightDecrease, 1);
  EXPECT_FLOAT_EQ(r.rotateSpeedVertical, 400);
  EXPECT_FLOAT_EQ(r.rotateSpeedHorizontal, 400);
  EXPECT_EQ(r.landingFirstCP, "CP0002");
  EXPECT_EQ(r.landingSecondCP, "CP0007");
  EXPECT_EQ(shownModels(manager), std::vector<std::string>{"Dom"});
  EXPECT_EQ(manager.scooterMaterialObject->material->name, "Whirlwind");
  EXPECT_EQ(manager.scooterMaterialObjectBar->material->name, "Whirlwind_bar");
  // Being moved to the persistent scene is what lets this manager live through later loads.
  EXPECT_EQ(manager.gameObject().scene().name(), world->persistentScene().name());
}

TEST_F(PlayerManagerTest, StoredAttributesAreTruncatedTowardZero) {
  struct Case {
    float stored;
    int expected;
  };
  // No ranges are set here, so the bare conversion shows. -2.5 becomes -2, where rounding down
  // would give -3. Values too large for an int are clamped before the cast, which would otherwise
  // be undefined: 2147483520 is the largest float below 2^31, since floats there are 128 apart.
  // The lower limit, -2^31, is itself a float and is reached exactly.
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
    // Without this the manager would stay the registered instance, and the next pass would build a
    // second one that hands over and destroys itself. The frame lets the destruction complete.
    destroy(manager.gameObject());
    frame();
  }
}

// By containment, "D" would show Dom and Dawn and an empty name every rider at once; a name that
// is no rider's rides the first launch's rider, or the first one there is.
TEST_F(PlayerManagerTest, TheRiderIsChosenByExactNameAndAnUnknownOneRidesTheDefault) {
  struct Case {
    const char* what;
    const char* stored;  // null: nothing stored
    std::vector<const char*> records;
    const char* rides;
  };
  // In the Anna_Model row the stored name matches a model but no record, so Dom rides and that
  // model stays hidden. In the last row Dom has a model but no record, so he cannot be the
  // fallback and the first record, Lucy, is taken.
  const Case cases[] = {
      {"a known rider", "Anna", {"Dom", "Anna", "Lucy"}, "Anna"},
      {"a part of two names", "D", {"Dom", "Anna", "Lucy"}, "Dom"},
      {"an empty name", "", {"Dom", "Anna", "Lucy"}, "Dom"},
      {"nothing stored", nullptr, {"Dom", "Anna", "Lucy"}, "Dom"},
      {"a name with more around it", "Anna_Model", {"Dom", "Anna", "Lucy"}, "Dom"},
      {"no default either", "Ghost", {"Lucy", "Anna"}, "Lucy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stored) {
      Prefs::setString("AAA_Players_SelectedMenuItem", c.stored);
    } else {
      Prefs::deleteKey("AAA_Players_SelectedMenuItem");
    }
    LogCapture log;
    XPPlayerManager& manager = makeManager("Players", [&](XPPlayerManager& m) {
      // The records are replaced but the models are not, so each pass still has the same four
      // models to choose from.
      m.players.clear();
      for (const char* name : c.records) m.players.push_back(riderRecord(name, 1.0f));
    });
    EXPECT_EQ(manager.nameOfSelectedPlayer, c.rides);
    ASSERT_TRUE(manager.currentPlayer);
    EXPECT_EQ(manager.currentPlayer->name, c.rides);
    EXPECT_EQ(shownModels(manager), std::vector<std::string>{c.rides});
    // The null test comes first because building a std::string from a null pointer is undefined.
    const bool known = c.stored && c.rides == std::string(c.stored);
    // The count is narrowed to this wording because no first launch ran, so missing stats could
    // log warnings of their own. A known rider must give none.
    EXPECT_EQ(log.count(LogLevel::Warning, std::string("; riding ") + c.rides), known ? 0 : 1);
    EXPECT_EQ(Prefs::hasKey("AAA_Players_SelectedMenuItem"), c.stored != nullptr) << "the stored choice stays";
    destroy(manager.gameObject());
    frame();
  }
}

// With an empty list there is no first record to fall back on, yet the ride still needs a current
// player, so a fresh record is used. The warning names "" because no choice was stored.
TEST_F(PlayerManagerTest, WithoutRecordsADefaultRecordRides) {
  LogCapture log;
  XPPlayerManager& manager = makeManager("Players", [](XPPlayerManager& m) { m.players.clear(); });
  ASSERT_TRUE(manager.currentPlayer);
  EXPECT_EQ(manager.currentPlayer->tricksInRowBeforeHeight, 0);  // nothing stored reads 0
  EXPECT_EQ(manager.currentPlayer->landingFirstCP, "CP0002");
  EXPECT_EQ(log.count(LogLevel::Warning, "no rider record named \"\""), 1);
}

// Scooter stats the menus could never give (0, infinite, text, an unknown scooter) would make a
// run that can never be lost: they are brought into the menus' ranges, with a warning.
TEST_F(PlayerManagerTest, StoredStatsAndScootersStayWithinWhatTheMenusOffer) {
  struct Case {
    const char* what;
    const char* scooter;
    PrefsValue agility;
    float ridesAgility;
    const char* ridesScooter;
    int warnings;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Infinities go to the nearer end, 700 or 400, and text ends at 400 with two warnings. An
  // integer is used at its value but still warned about, because its type is not the expected
  // float. For Rocket the result is 450, not the 520 stored under its name: the stats are read for
  // the scooter that replaces it.
  const Case cases[] = {
      {"in range", "Storm", 520.0f, 520, "Storm", 0},
      {"an integer in range", "Storm", std::int32_t{600}, 600, "Storm", 1},
      {"zero", "Storm", 0.0f, 400, "Storm", 1},
      {"infinite", "Storm", inf, 700, "Storm", 1},
      {"minus infinite", "Storm", -inf, 400, "Storm", 1},
      {"text", "Storm", std::string("fast"), 400, "Storm", 2},
      {"an unknown scooter", "Rocket", 520.0f, 450, "Whirlwind", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing everything keeps one row's keys from answering for the next.
    Prefs::deleteAll();
    Prefs::setString("AAA_Players_SelectedMenuItem", "Dom");
    Prefs::setString("AAA_Scooters_SelectedMenuItem", c.scooter);
    // Stores the value under its own type, so the integer and text rows reach the manager as they
    // are.
    storePrefsValue(Prefs::store(), std::string("AAA_Scooters_") + c.scooter + "_Agility", c.agility);
    Prefs::setFloat("AAA_Scooters_Whirlwind_Agility", 450);
    // Speeds, stamina and balance are kept inside their ranges so that a warning can only come
    // from the scooter or its agility; the check below counts all warnings, not chosen texts.
    for (const char* scooter : {c.scooter, "Whirlwind"})
      Prefs::setFloat(std::string("AAA_Scooters_") + scooter + "_Speed", 500);
    Prefs::setFloat("AAA_Players_Dom_stamina", 3);
    Prefs::setFloat("AAA_Players_Dom_balance", 1);
    LogCapture log;
    XPPlayerManager& manager = makeManager("Players", [](XPPlayerManager& m) {
      m.scooters = {"Whirlwind", "Storm"};
      m.agilityRange = {400, 700};
      m.speedRange = {400, 700};
      m.staminaRange = {1, 3};
      m.balanceRange = {1, 5};
    });
    EXPECT_EQ(manager.nameOfSelectedScooter, c.ridesScooter);
    EXPECT_FLOAT_EQ(manager.currentPlayer->rotateSpeedVertical, c.ridesAgility);
    EXPECT_FLOAT_EQ(manager.currentPlayer->rotateSpeedHorizontal, 500);
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), static_cast<std::size_t>(c.warnings));
    // The correction applies to the ride alone. Even the text value must still be in the store
    // afterwards.
    EXPECT_EQ(Prefs::value(std::string("AAA_Scooters_") + c.scooter + "_Agility"), c.agility)
        << "nothing stored changes";
    destroy(manager.gameObject());
    frame();
  }
}

TEST_F(PlayerManagerTest, RiderStatsOutsideTheirRangesAreBroughtIn) {
  firstLaunch();
  Prefs::setFloat("AAA_Players_Dom_stamina", 9);
  Prefs::setString("AAA_Players_Dom_balance", "steady");
  LogCapture log;
  XPPlayerManager& manager = makeManager("Players", [](XPPlayerManager& m) {
    m.staminaRange = {1, 3};
    m.balanceRange = {1, 5};
  });
  // 9 is lowered to the top of its range, 3. The text has no number to keep and ends at the bottom
  // of its range, 1.
  EXPECT_EQ(manager.currentPlayer->tricksInRowBeforeHeight, 3);
  EXPECT_EQ(manager.currentPlayer->tricksInRowBeforeHeightDecrease, 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "AAA_Players_Dom_stamina holds 9"), 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "\"steady\", which is no number"), 1);
}

// The first manager lives on across loads; the next game scene's manager applies the choice the
// player made meanwhile and hands it over before it destroys itself.
TEST_F(PlayerManagerTest, AChoiceMadeAfterTheFirstManagerReachesTheRide) {
  firstLaunch();
  XPPlayerManager& first = makeManager("Players");
  // The builder runs when the scene loads, after the preferences below have changed, so the second
  // manager reads the new choice while the first still holds Dom and Whirlwind.
  world->sceneManager().registerScene("Game", [this](Scene&) { makeManager("Players (game scene)"); });

  Prefs::setString("AAA_Players_SelectedMenuItem", "Anna");
  Prefs::setString("AAA_Scooters_SelectedMenuItem", "Storm");
  Prefs::setFloat("AAA_Players_Anna_stamina", 2);
  Prefs::setFloat("AAA_Players_Anna_balance", 2);
  Prefs::setFloat("AAA_Scooters_Storm_Agility", 520);
  Prefs::setFloat("AAA_Scooters_Storm_Speed", 610);
  Scenes::loadScene("Game");
  // Gives the load, the second manager's waking and its destruction time to finish before anything
  // is checked.
  frames(3);

  // The surviving instance must be the same object, or references held since the first scene would
  // no longer point at the live manager.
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
  // Agility and speed were stored as different numbers, 520 and 610, so swapping the two during
  // the handover would be caught here.
  EXPECT_FLOAT_EQ(r.rotateSpeedVertical, 520);
  EXPECT_FLOAT_EQ(r.rotateSpeedHorizontal, 610);
  EXPECT_EQ(shownModels(first), std::vector<std::string>{"Anna"});
  EXPECT_EQ(first.scooterMaterialObject->material->name, "Storm");
  EXPECT_EQ(first.scooterMaterialObjectBar->material->name, "Storm_bar");
}

TEST_F(PlayerManagerTest, AMissingScooterMaterialKeepsTheCurrentLook) {
  firstLaunch();
  Prefs::setString("AAA_Scooters_SelectedMenuItem", "Ghost");
  LogCapture log;
  XPPlayerManager& manager = makeManager("Players");
  // The renderer was new and had no material, so keeping the current look means null here.
  EXPECT_EQ(manager.scooterMaterialObject->material, nullptr);
  // The closing quote is part of the searched text, which keeps the warning about Ghost_bar out of
  // this count. Body and bar are looked up separately and each warns once.
  EXPECT_EQ(log.count(LogLevel::Warning, "\"Ghost\""), 1);
  EXPECT_EQ(log.count(LogLevel::Warning, "\"Ghost_bar\""), 1);
}

}  // namespace
}  // namespace hp::test
