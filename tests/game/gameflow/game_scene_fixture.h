/*
 * Puts together the object graph the gameplay tests run against and wires its references by hand.
 * buildGameScene creates the objects in the current scene; GameSceneTest either calls it directly
 * or registers it as the builder of the scene "Game". The fixture's accessors read the static
 * instances of the manager, HUD and camera manager, so they need a built scene and follow
 * whichever one is current. The call counter and the recorded services are shared pointers held by
 * the fixture, so a test can still read them after the scene that used them has gone.
 */
#pragma once
// A small game scene as content would build it (game manager, events hub, HUD, camera rig with
// its zoom manager, a rider with its ride sound, the game-over menu) and the loading scenes a
// run leaves through. Tests build it directly or register it to go through real scene loads.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_player.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow_rig.h"
#include "engine/render/post_process.h"
#include "engine/render/virtual_camera.h"
#include "engine/services/services.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_kit.h"
#include "game/frontend/xp_button_load_scene.h"
#include "game/frontend/xp_loader.h"
#include "game/gameflow/number_format.h"
#include "game/gameflow/run_keys.h"
#include "game/gameflow/xp_cam_manager.h"
#include "game/gameflow/xp_game_events.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/preference_keys.h"
#include "game/persistence/xp_settings.h"
#include "game/ride/scooter_controller.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

// Becomes initialised as soon as it is asked to, and keeps reported scores for a test to read
// instead of sending them anywhere.
class RecordingGameServices : public GameServices {
 public:
  void initialise() override { initialised = true; }
  bool isInitialised() const override { return initialised; }
  void showLeaderboard() override {}
  void reportScore(std::int64_t score, const std::string& board) override { reports.emplace_back(score, board); }

  bool initialised = false;
  // Score first, then board name, in the order of the calls; repeated reports are kept.
  std::vector<std::pair<std::int64_t, std::string>> reports;
};

// levelName goes into the manager's level entry, while builtName names both the template and the
// root object it creates, so a test looks the built place up by builtName.
struct PlaceSpec {
  std::string levelName;
  std::string builtName;
  float camIn = 36.0f;
  float camOut = 55.0f;
};

struct GameSceneOptions {
  // This is the place the fixture's constructor selects. Its zooms of 30 and 60 both differ from
  // the 36 the scene's lens starts with, so a zoom either way shows as a change.
  std::vector<PlaceSpec> places{{"City", "City place", 30.0f, 60.0f}};
  bool isMobile = false;
  bool doGameOverOnStart = false;
  float timeScale = 1.0f;
  /// The game scene a restart goes back to.
  std::string restartScene = "Game";
};

/// Counts how often the game-over feedback players played (they live in the scene).
struct FeedbackCounter {
  int played = 0;
};

// Many references are assigned only after addComponent has returned, so the caller must keep
// components from starting until the whole build is done; buildGame holds a ConstructionScope for
// that.
inline void buildGameScene(const GameSceneOptions& options, std::shared_ptr<FeedbackCounter> counter) {
  GameObject::create("Events").addComponent<XPGameEvents>();

  GameObject& rider = GameObject::create("Rider");
  GameObject& cameraObject = GameObject::create("Main Camera");
  cameraObject.setTag("MainCamera");
  auto& camera = cameraObject.addComponent<Camera>();
  GameObject& vcamObject = GameObject::create("VCam");
  auto& vcam = vcamObject.addComponent<VirtualCamera>();
  vcam.lens.fieldOfView = 36.0f;
  GameObject& rigObject = GameObject::create("CineCamController");
  auto& rig = rigObject.addComponent<CameraFollowRig>();
  rig.virtualCamera = &vcam;
  rig.follow = &rider.transform();
  rig.offset = {0, 2, -6};
  // Without damping the rig reaches its target within one frame, so tests can compare exact
  // positions: a rider at (12, 0, 3) with the offset (0, 2, -6) puts the camera at (12, 2, -3).
  rig.damping = 0.0f;
  auto& camManager = GameObject::create("CamManager").addComponent<XPCamManager>();
  camManager.currentCineCamController = &rigObject;
  camManager.vcam = &vcam;

  GameObject& soundObject = GameObject::create("RideSound");
  auto& loop = soundObject.addComponent<AudioSource>(
      std::make_shared<AudioClip>("ride loop", 8000, 1, std::vector<float>(8000, 0.1f)));
  // The clip holds only 8000 samples, so it has to loop to go on sounding through a longer test.
  loop.loop = true;
  // Only its ride sound is used here; the rider controller itself stays switched off.
  GameObject& scooterObject = GameObject::create("Scooter");
  // Switched off before the controller is added, so that the controller never sits on an active
  // object, not even between two calls.
  scooterObject.setActive(false);
  auto& scooter = scooterObject.addComponent<ScooterController>();
  scooter.skateLoop = &loop;

  GameObject& hudObject = GameObject::create("HUD");
  // Makes a child of the HUD object whose name is the key that object() and textOf() later look
  // up.
  auto text = [&hudObject](const std::string& name) -> Text& {
    return GameObject::create(name, &hudObject.transform()).addComponent<Text>();
  };
  auto animated = [&hudObject](const std::string& name) -> AnimatedText& {
    return GameObject::create(name, &hudObject.transform()).addComponent<AnimatedText>(AnimatedText::pop());
  };
  GameObject& inGame = GameObject::create("InGameUI", &hudObject.transform());
  GameObject& mobileButtons = GameObject::create("MobileButtons", &hudObject.transform());
  GameObject& macButtons = GameObject::create("MacButtons", &hudObject.transform());
  GameObject& gameOverEffects = GameObject::create("GameOverEffects", &hudObject.transform());
  gameOverEffects.setActive(false);
  GameObject& tutorialPanel = GameObject::create("TutorialPanel", &hudObject.transform());
  tutorialPanel.setActive(false);
  GameObject& resultsFeedback = GameObject::create("ResultsFeedback", &hudObject.transform());
  auto& feedback = resultsFeedback.addComponent<FeedbackPlayer>();
  // The counter is captured by value: the action holds its own share and can run long after this
  // function's parameter has gone.
  feedback.add<CallFeedback>().action = [counter] { ++counter->played; };
  GameObject& volumeObject = GameObject::create("Volume");
  auto& volume = volumeObject.addComponent<PostProcessVolume>();
  volume.profile->add<DepthOfField>();

  auto& hud = hudObject.addComponent<XPUIMan>();
  hud.score = &animated("Score");
  hud.infoOne = &animated("InfoOne");
  hud.infoBig = &animated("InfoBig");
  hud.scoreMini = &animated("ScoreMini");
  hud.littleScore = &text("LittleScore");
  hud.height = &text("Height");
  hud.leftButtonInfo = &text("LeftButtonInfo");
  // Starts hidden so that a test can see ShowLeftButtonInfo bring it up.
  hud.leftButtonInfo->gameObject().setActive(false);
  hud.mobileButtons = &mobileButtons;
  hud.macButtons = &macButtons;
  hud.inGameUi = {&inGame};
  hud.gameOverEffects = &gameOverEffects;
  hud.GameOverTricksText = &text("GameOverTricks");
  hud.GameOverHeightText = &text("GameOverHeight");
  hud.GameOverScoreText = &text("GameOverScore");
  hud.GameOverCoinsText = &text("GameOverCoins");
  hud.GameOverFeedbacks = {&feedback};
  hud._volume = &volume;
  hud.tutorial = &tutorialPanel;

  GameObject& winMenu = GameObject::create("WinMenu");
  winMenu.addComponent<UiKitElement>("Win", "WinMenu");
  winMenu.setActive(false);

  GameObject::create("RunKeys").addComponent<RunKeys>();
  // Separate from the HUD's "TutorialPanel": this object belongs to the manager, so switching one
  // leaves the other as it was.
  GameObject& tutorial = GameObject::create("Tutorial");
  GameObject& managerObject = GameObject::create("GameManager");
  auto& manager = managerObject.addComponent<XPGameManager>();
  for (const PlaceSpec& place : options.places) {
    XPLevels level;
    level.levelName = place.levelName;
    // The template's builder runs later, when the place is instantiated, so it needs its own copy
    // of the name; the options that place refers to may be gone by then.
    const std::string built = place.builtName;
    level.levelTemplate = Template(built, [built](Transform* parent) -> GameObject& {
      GameObject& root = GameObject::create(built, parent);
      root.setActive(false);  // the game manager activates what it builds
      return root;
    });
    level.camIn = place.camIn;
    level.camOut = place.camOut;
    manager.levels.push_back(std::move(level));
  }
  manager.scooterController = &scooter;
  manager.mainCam = &camera;
  manager.tutorial = &tutorial;
  manager.isMobile = options.isMobile;
  manager.doGameOverOnStart = options.doGameOverOnStart;
  manager.timeScale = options.timeScale;
  auto& restart = managerObject.addComponent<XPButtonLoadScene>();
  restart.sceneToLoad = options.restartScene;
  // With advertisements ruled out for this button, a restart is expected to pass through
  // "LoaderStart" and not "Ads".
  restart.canLoadAdFromThisScreen = false;
}

// Gives each test a world with recorded services, "City" selected and fixed number separators. A
// test then uses buildGame or startGame for a scene in place, or registerScenes followed by a load
// when it has to move between scenes.
class GameSceneTest : public WorldTest {
 protected:
  // The settings, caches and separators are static and would carry over from an earlier test in
  // the same process, so they are reset first. The services member is already set here, although
  // it is declared at the end of the class, because member initialisers run before the
  // constructor's body.
  GameSceneTest() {
    XPSettings::resetForTesting();
    QuorvelStudio::AAASettings::resetForTesting();
    ConfigurationDirector::resetCachesForTesting();
    // Pins the separators so that expected texts such as "SCORE: 1,250" don't depend on the
    // machine's locale.
    NumberFormat::overrideSeparators(',', '.');
    world->get<ServicesSystem>().setGameServices(services);
    selectPlace("City");
  }
  // Lifts the static override again, or it would reach tests that use other fixtures.
  ~GameSceneTest() override { NumberFormat::overrideSeparators(std::nullopt, std::nullopt); }

  void selectPlace(const std::string& place) {
    // Stores the choice in the preferences under the places menu's key. A test that replaces the
    // world repeats this call for the new one.
    Prefs::setString(prefkeys::selectedItemKey(prefkeys::kPlacesMenu), place);
  }

  /// Builds the game scene into the current scene, as a scene load would (nothing has started).
  void buildGame(const GameSceneOptions& options = {}) {
    // Covers the whole build, so the references are all in place before the first component
    // starts.
    ConstructionScope scope(*world);
    buildGameScene(options, feedbacks);
  }
  /// Builds it and runs its first frame.
  void startGame(const GameSceneOptions& options = {}) {
    buildGame(options);
    frame();
  }

  /// Game scene "Game" and the loading scenes it leaves through, for tests that load scenes.
  void registerScenes(const GameSceneOptions& options = {}) {
    // The builders run at some later load, so they keep copies of the options and the counter.
    // Each load of "Game" adds to the same count.
    auto counter = feedbacks;
    world->sceneManager().registerScene("Game", [options, counter](Scene&) { buildGameScene(options, counter); });
    world->sceneManager().registerScene("LoaderStart",
                                        [](Scene&) { GameObject::create("Loader").addComponent<XPLoader>(); });
    // Holds the same loader as "LoaderStart"; the two routes differ only in the scene's name,
    // which is how tests tell them apart.
    world->sceneManager().registerScene("Ads", [](Scene&) { GameObject::create("Loader").addComponent<XPLoader>(); });
    world->sceneManager().registerScene("MainMenu", [](Scene&) { GameObject::create("Menu"); });
  }

  // Runs 60 frames for a second. Adding 0.5 rounds to the nearest frame, so that 4.1 s gives 246
  // frames even if the product comes out a hair below 246.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  // Look these up again after a scene change: a reference kept from before belongs to the old
  // scene's object.
  XPGameManager& manager() { return *XPGameManager::instance; }
  XPUIMan& hud() { return *XPUIMan::instance; }
  XPCamManager& cam() { return *XPCamManager::instance; }
  ScooterController& scooter() { return *manager().scooterController; }
  AudioSource& rideLoop() { return *scooter().skateLoop; }
  GameObject& object(const std::string& name) {
    // The true makes the search include inactive objects, which tests need to check panels that
    // are switched off.
    GameObject* found = world->findObject(name, true);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  std::string textOf(const std::string& name) { return object(name).getComponent<Text>()->text(); }

  // Shared with the world but owned here too, so the same recorder can be handed to a second
  // world.
  std::shared_ptr<RecordingGameServices> services = std::make_shared<RecordingGameServices>();
  std::shared_ptr<FeedbackCounter> feedbacks = std::make_shared<FeedbackCounter>();
};

}  // namespace hp::test
