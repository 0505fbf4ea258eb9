/*
 * Builds the world that the ride tests fly in: managers, HUD, camera, effects, carrier, rider and
 * crash templates, wired together by pointers. The constructor resets the process-wide state,
 * builds the tree and then replaces the player record, in that order. Effect pools, feedbacks and
 * the ragdoll template count their own use, and the tests read these counts to learn what the
 * controller did. A ride is driven by switching the rider's inAir flag and running frames in
 * between.
 */
#include "tests/game/ride/ride_fixture.h"

#include "engine/core/template.h"
#include "engine/feedback/feedback_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_animation.h"
#include "game/effects/xp_effects.h"
#include "game/effects/xp_object_pool.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/xp_settings.h"
#include "game/ride/ragdoll_model_select.h"

namespace hp::test {

namespace {

// These names are also the keys of built, so effectPlays() has to be asked for one of them.
const char* const kEffects[] = {"Landing", "LandingLower", "Fire", "CircularLightWall", "DoubleFlameB", "heightBump3"};

std::shared_ptr<AnimatorController> riderController() {
  auto controller = std::make_shared<AnimatorController>("Rider");
  controller->state("Ride", nullptr);
  // The triggers come from the trick table itself, so a new row there gets its trigger without a
  // change here.
  for (const TrickRow& trick : trickTable()) controller->trigger(std::string(trick.identifier));
  return controller;
}

}  // namespace

namespace {

// Process-wide settings and caches outlive each case; every ride starts from their defaults.
void resetStatics() {
  ConfigurationDirector::resetCachesForTesting();
  QuorvelStudio::AAASettings::resetForTesting();
  XPSettings::resetForTesting();
}

}  // namespace

RideTest::RideTest() {
  // Runs before build(), so that settings left by an earlier case cannot reach the components made
  // there.
  resetStatics();
  build();
  // The stored attributes of an empty store would zero the speeds; ride the record defaults.
  players->currentPlayer = XPStats{};
  // The names are set after the record is replaced, because a fresh XPStats would discard a name
  // written earlier.
  players->currentPlayer->name = "Dom";
  players->nameOfSelectedPlayer = "Dom";
  // Matches one of the two models that the loose scooter template builds, so a crash has a model
  // to select.
  players->nameOfSelectedScooter = "Whirlwind";
}

void RideTest::build() {
  // The scope covers the whole function, so the pointers between the components are wired before
  // it closes.
  ConstructionScope scope(*world);

  GameObject& gameObject = make("GameManager");
  unlocks = &gameObject.addComponent<XPUnlockManager>();
  for (const TrickRow& trick : trickTable()) {
    // Tricks without an unlock name get no record. For the others, lock() finds the record by this
    // name.
    if (!trick.unlockKey.empty())
      unlocks->prefs.push_back({std::string(trick.unlockKey), nullptr, nullptr, true, false});
  }
  game = &gameObject.addComponent<XPGameManager>();
  game->unlocks = unlocks;

  GameObject& hudObject = make("HUD");
  hud = &hudObject.addComponent<XPUIMan>();
  infoOne = &make("InfoOne", &hudObject.transform()).addComponent<RecordingText>();
  littleScore = &make("LittleScore", &hudObject.transform()).addComponent<RecordingText>();
  scoreMini = &make("ScoreMini", &hudObject.transform()).addComponent<RecordingText>();
  hud->infoOne = infoOne;
  hud->littleScore = littleScore;
  hud->scoreMini = scoreMini;

  GameObject& camObject = make("CamManager");
  cam = &camObject.addComponent<XPCamManager>();
  followRig = &make("FollowRig");
  cam->currentCineCamController = followRig;

  events = &make("Events").addComponent<XPGameEvents>();
  events->onPlayerLanded.subscribe([this](bool success) { landings.push_back(success); });

  GameObject& effectsObject = make("Effects");
  for (const char* name : kEffects) {
    XPObjectPool& pool = make(name, &effectsObject.transform()).addComponent<XPObjectPool>();
    pool.m_NumberInPool = 0;  // every play makes a fresh instance, so the count of builds counts plays
    const std::string effect = name;
    // The lambda copies the name as a std::string, because the builder runs long after this loop
    // has ended.
    pool.m_Templates.push_back(Template(effect, [this, effect](Transform* parent) -> GameObject& {
      ++built[effect];
      return make(effect + "Burst", parent);
    }));
  }
  effectsObject.addComponent<XPEffects>().m_Cam = &followRig->transform();

  GameObject& playersObject = make("PlayerManager");
  players = &playersObject.addComponent<XPPlayerManager>();

  carrier = &make("MainController");
  motor = &carrier->addComponent<SkaterMotor>();
  motor->camZoomsInAndOut = false;
  // Makes five rows whose last two fields rise together, from {3, 30, 2} for row 0 to {3, 38, 6}
  // for row 4.
  for (int row = 0; row < 5; ++row) motor->heightTable.push_back({3.0f, 30.0f + 2.0f * row, 2.0f + row});

  // The rider model sits tilted on the carrier, so that a rider at rest lands within the record's
  // tolerances (its forward across the carrier's, its up against the carrier's).
  GameObject& mount = make("Mount", &carrier->transform());
  mount.transform().setLocalEulerAngles({135, 0, 0});
  GameObject& riderObject = make("Rider", &mount.transform());
  counter = &riderObject.addComponent<CountRotations>();
  tweens = &riderObject.addComponent<TweenAnims>();
  rider = &riderObject.addComponent<ScooterController>();
  motor->controller = rider;
  rider->move = motor;
  rider->mainController = carrier;

  GameObject& man = make("Man", &riderObject.transform());
  man.transform().setLocalPosition({0, 1, 0});
  animator = &man.addComponent<Animator>(riderController());
  body = &man.addComponent<ManAnim>();
  rider->man = &man.transform();

  deck = &make("Deck", &riderObject.transform());
  TweenAnimation& whip = deck->addComponent<TweenAnimation>();
  // The deck has to stay at rest until the rider starts the whip.
  whip.autoPlay = false;
  tweens->tailWhip = &whip;
  rider->scooterLandParticleLocation = &make("LandSpot", &riderObject.transform()).transform();

  // Makes a player with a single feedback that counts its plays under the given name. The inner
  // lambda copies the name because it outlives this call.
  const auto feedback = [this](const std::string& name) {
    FeedbackPlayer& player = make(name).addComponent<FeedbackPlayer>();
    player.add<CallFeedback>().action = [this, name] { ++feedbackPlays[name]; };
    return &player;
  };
  rider->landinFeedback = feedback("landing");
  rider->landHeightBumpFeedback = feedback("heightBump");
  rider->airFeedback = feedback("air");
  rider->crashFeedback = feedback("crash");

  rider->ragdollTemplate = Template("Ragdoll", [this](Transform* parent) -> GameObject& {
    // Tests detect a crash by this count, so the object built here needs no models of its own.
    ++ragdolls;
    return make("Ragdoll", parent);
  });
  rider->scooterTemplate = Template("LooseScooter", [this](Transform* parent) -> GameObject& {
    GameObject& scooter = make("LooseScooter", parent);
    scooter.addComponent<BoxCollider>();
    scooter.addComponent<RigidBody>(1.0f);
    RagdollModelSelect& select = scooter.addComponent<RagdollModelSelect>();
    for (const char* name : {"Whirlwind", "Comet"}) {
      GameObject& model = make(name, &scooter.transform());
      // The models start hidden, so one that is visible after a crash must have been selected by
      // name.
      model.setActive(false);
      select.models.push_back(&model);
    }
    // Points to the latest scooter built and stays null until the template is first used.
    looseScooter = &scooter;
    return scooter;
  });
}

void RideTest::lock(const std::string& unlockName) {
  // Changes each record with this name. A name without a record changes nothing and reports
  // nothing, so the spelling must match the trick table.
  for (XPUnlockManager::Prefs& record : unlocks->prefs) {
    if (record.unlockPrefName == unlockName) record.unlocked = false;
  }
}

// Resets once more on the way out, so that tests with other fixtures in the same process also
// start from the defaults.
RideTest::~RideTest() { resetStatics(); }

void RideTest::jump(int airFrames) {
  takeOff();
  frames(airFrames);
  touchDown();
  frame();
}

int RideTest::effectPlays(const std::string& name) const {
  // Uses find() because operator[] would insert an entry and cannot be called in a const method.
  // An effect that has not played has no entry and counts as 0.
  auto it = built.find(name);
  return it == built.end() ? 0 : it->second;
}

int RideTest::allEffectPlays() const {
  int total = 0;
  for (const auto& [name, count] : built) total += count;
  return total;
}

}  // namespace hp::test
