/*
 * Assembles the whole riding scene in one pass and connects its parts by pointer. The order
 * matters: settings and first-launch defaults are settled first, then the event hub, rider and
 * camera are made, and the HUD and managers are given what already exists. The controller is the
 * centre of the wiring, receiving sounds, feedbacks and boosts and being passed on to the HUD and
 * game manager. The player manager comes last and is limited to the scooters and value ranges that
 * the menus offer.
 */
#include <string>
#include <string_view>
#include <vector>

#include "content/effects/effect_library.h"
#include "content/gear/gear_catalogue.h"
#include "content/hud/game_hud.h"
#include "content/menu/economy.h"
#include "content/places/place_registry.h"
#include "content/riders/ghost_rider.h"
#include "content/riders/rider_rig.h"
#include "content/riders/scooter_model.h"
#include "content/scenes/camera_rig.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/video_offers.h"
#include "content/sounds/game_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_player.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/animated_text.h"
#include "game/frontend/xp_button_load_scene.h"
#include "game/frontend/xp_first_load.h"
#include "game/frontend/xp_player_manager.h"
#include "game/frontend/xp_unlock_manager.h"
#include "game/gameflow/place_best_score.h"
#include "game/gameflow/xp_cam_manager.h"
#include "game/gameflow/xp_game_events.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/persistence/preference_keys.h"
#include "game/replay/replay_director.h"
#include "game/replay/run_record.h"
#include "game/ride/gear_boosts.h"
#include "game/ride/rider_roster.h"
#include "game/ride/scooter_controller.h"
#include "game/track/skater_motor.h"

namespace hp::content {

namespace {

// Creates a named object whose player sounds the clip and, for a shake above zero, shakes the
// camera as well. withPrevious makes the shake start together with the sound instead of after it.
// The returned reference belongs to an object of the scene.
FeedbackPlayer& feedback(Scene& scene, const std::string& name, const std::shared_ptr<const AudioClip>& clip,
                         float shake) {
  auto& player = scene.createObject(name).addComponent<FeedbackPlayer>();
  auto& sound = player.add<SoundFeedback>();
  sound.clip = clip;
  if (shake > 0) {
    auto& shaking = player.add<CameraShakeFeedback>();
    shaking.amplitude = shake;
    shaking.duration = 0.25f;
    shaking.withPrevious = true;
  }
  return player;
}

/// A run started straight in the game scene has not been through the loading scene that writes
/// the first-launch defaults; without them no rider is chosen and every model would show.
void ensureFirstLaunchDefaults(Scene& scene) {
  // A stored rider choice is taken as the sign that the defaults were written, so saved choices
  // are left untouched.
  if (Prefs::hasKey(prefkeys::selectedItemKey(prefkeys::kPlayersMenu))) return;
  Debug::log("Game scene entered before the first launch defaults were written; writing them now");
  auto& firstLoad = scene.createObject("FirstLoad").addComponent<XPFirstLoad>();
  // Run once here, before the player manager reads the choice, and not again on the first frame.
  firstLoad.setEnabled(false);
  firstLoad.start();
}

}  // namespace

void buildGameScene(Scene& scene, const GameOptions& sceneOptions) {
  const GameSounds& sounds = gameSounds(scene.world());
  // A replay rides with the controls it was recorded with.
  GameOptions options = sceneOptions;
  // From here on, code must read the local options and not sceneOptions. The HUD and the game
  // manager both take touch from this copy, and they would disagree with the recording otherwise.
  if (const RunRecord* replayed = scene.world().get<ReplayDirector>().record()) options.touch = replayed->header.touch;
  ensureFirstLaunchDefaults(scene);
  addSceneAudio(scene);
  addAdsInitializer(scene);

  // The hub first, so that it is there when the tutorial subscribes.
  scene.createObject("GameEvents").addComponent<XPGameEvents>();

  RiderRig rider = buildRiderRig(scene);
  // The camera follows the carrier's transform, so the rider has to be built first.
  CameraRig camera = buildCameraRig(scene, rider.carrier->transform());
  camera.camera->gameObject().addComponent<AudioListener>();
  // Links the motor to the camera: it moves this holder, and CameraAnchor turns the holder's x
  // into the camera's distance on the next late update.
  rider.motor->cameraHolder = camera.holder;
  buildEffectsRegistry(scene, &camera.camera->transform());

  ScooterController& controller = *rider.controller;
  auto& loop = controller.gameObject().addComponent<AudioSource>(sounds.rideLoop);
  loop.loop = true;
  controller.skateLoop = &loop;
  // The shake grows with the severity of the event: 0.06 for a landing, 0.14 for a height bump and
  // 0.4 for a crash. The streak passes 0 and so gets sound only.
  controller.landinFeedback = &feedback(scene, "LandingFeedback", sounds.landing, 0.06f);
  controller.landHeightBumpFeedback = &feedback(scene, "HeightBumpFeedback", sounds.heightBump, 0.14f);
  controller.crashFeedback = &feedback(scene, "CrashFeedback", sounds.crash, 0.4f);
  controller.airFeedback = &feedback(scene, "StreakFeedback", sounds.streak, 0);

  GameObject& managerObject = scene.createObject("GameManager");
  auto& unlocks = managerObject.addComponent<XPUnlockManager>();
  auto& restart = managerObject.addComponent<XPButtonLoadScene>();
  restart.sceneToLoad = kGameScene;
  restart.canLoadAdFromThisScreen = true;

  // The gear bought in the shop rides along as the run's boosts.
  auto& boosts = controller.gameObject().addComponent<GearBoosts>();
  // Filled before the HUD is built, since the HUD setup receives a pointer to this component.
  boosts.boosts = gearBoosts();
  controller.gear = &boosts;

  HudSetup hudSetup;
  hudSetup.touch = options.touch;
  hudSetup.rider = &controller;
  hudSetup.unlocks = &unlocks;
  hudSetup.boosts = &boosts;
  // One colour per catalogue item, in catalogue order.
  for (const GearItem& gear : gearCatalogue()) hudSetup.boostColours.push_back(gear.colour);
  GameHud hud = buildGameHud(scene, hudSetup);
  // The win menu and the small score are optional parts of the HUD, so each is checked before
  // something is attached to it.
  if (hud.winMenu) addRunOverVideoOffer(scene, *hud.winMenu);
  if (hud.hud->scoreMini) {
    // The punch is added here and not in feedback(), because its target exists only once the HUD
    // is built. It plays along with the streak sound.
    auto& streakPunch = controller.airFeedback->add<ScalePunchFeedback>();
    streakPunch.target = &hud.hud->scoreMini->transform();
    streakPunch.withPrevious = true;
  }

  // Sits on the same object as the unlocks and the restart loader, but is added after the HUD
  // because it needs the tutorial from it.
  auto& game = managerObject.addComponent<XPGameManager>();
  managerObject.addComponent<PlaceBestScore>();
  game.levels = placeLevels();
  game.scooterController = &controller;
  game.isMobile = options.touch;
  game.tutorial = hud.tutorial;
  game.mainCam = camera.camera;
  game.unlocks = &unlocks;

  buildGhostRider(scene);

  auto& zoom = scene.createObject("CamManager").addComponent<XPCamManager>();
  // The manager gets the follow rig's object as well as the virtual camera, so it can reach both
  // the tracking and the lens.
  zoom.currentCineCamController = camera.followRig;
  zoom.vcam = camera.virtualCamera;

  // The manager kept from an earlier game scene takes the choice this one applies; point it at
  // this scene's rider so that it dresses the rider that is here.
  if (XPPlayerManager* survivor = XPPlayerManager::instance.get()) {
    survivor->modelsHolder = rider.modelsHolder;
    survivor->scooterMaterialObject = rider.deckBoard;
    survivor->scooterMaterialObjectBar = rider.barFrame;
  }
  auto& players = scene.createObject("PlayerManager").addComponent<XPPlayerManager>();
  players.players = riderRecords();
  players.modelsHolder = rider.modelsHolder;
  players.scooterMaterialObject = rider.deckBoard;
  players.scooterMaterialObjectBar = rider.barFrame;
  // What the menus offer is what may ride: their scooters and their sliders' ranges.
  for (const ScooterLook& look : scooterLooks()) players.scooters.push_back(look.name);
  // Returns the range of the first row whose attribute matches. A missing row is not fatal: it
  // logs a warning and yields a default range.
  const auto rangeOf = [](const std::vector<economy::Upgrade>& upgrades, std::string_view attribute) {
    for (const economy::Upgrade& upgrade : upgrades) {
      if (upgrade.attribute == attribute) return XPPlayerManager::AttributeRange{upgrade.minimum, upgrade.maximum};
    }
    Debug::warning("No upgrade row for " + std::string(attribute) + "; its stored value is taken as it is");
    return XPPlayerManager::AttributeRange{};
  };
  // Stamina and balance are looked up in the rider's rows, agility and speed in the scooter's. A
  // key searched for in a list that lacks it would end in the default range.
  players.staminaRange = rangeOf(economy::riderUpgrades(), prefkeys::kRiderStamina);
  players.balanceRange = rangeOf(economy::riderUpgrades(), prefkeys::kRiderBalance);
  players.agilityRange = rangeOf(economy::scooterUpgrades(), prefkeys::kScooterAgility);
  players.speedRange = rangeOf(economy::scooterUpgrades(), prefkeys::kScooterSpeed);
}

}  // namespace hp::content
