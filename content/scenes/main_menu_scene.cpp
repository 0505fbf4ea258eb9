#include "content/hud/ui_pieces.h"
#include "content/riders/rider_model.h"
#include "content/riders/rider_poses.h"
#include "content/riders/scooter_model.h"
#include "content/scenes/game_scenes.h"
#include "content/scenes/scene_parts.h"
#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/frontend/xp_button_load_scene.h"
#include "game/gameflow/number_format.h"
#include "game/menukit/aaa_menu.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/rider_roster.h"

namespace hp::content {

using namespace ui;

void buildPlainMainMenu(Scene& scene) {
  addSceneAudio(scene);

  GameObject& cameraObject = scene.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  const Vec3 eye{3.4f, 1.9f, 4.8f};
  cameraObject.transform().setPosition(eye);
  cameraObject.transform().setRotation(lookRotation(Vec3(1.1f, 0.95f, 0) - eye));
  auto& camera = cameraObject.addComponent<Camera>();
  camera.fieldOfView = 40;
  camera.skyTop = Color::fromRgb(0x2b5fa8);
  camera.skyHorizon = Color::fromRgb(0xf2c89a);

  GameObject& sun = scene.createObject("Sun");
  sun.transform().setEulerAngles({45, -35, 0});
  sun.addComponent<Light>().color = Color::fromRgb(0xfff0dc);
  GameObject& floor = scene.createObject("Stage");
  floor.transform().setPosition({0, -0.1f, 0});
  floor.addComponent<MeshRenderer>(meshes::cylinder(1.6f, 0.2f, 24),
                                   std::make_shared<Material>("MenuStage", Color::fromRgb(0x39465a)));

  // The chosen rider on the scooter, turning slowly on the stage.
  GameObject& turntable = scene.createObject("Turntable");
  auto& turn = turntable.addComponent<TweenAnimation>();
  turn.kind = TweenAnimationKind::Rotate;
  turn.relative = true;
  turn.endValue = {0, 360, 0};
  turn.duration = 14;
  turn.loops = -1;
  turn.ease = Ease::Linear;
  buildScooter(scene, turntable.transform());
  GameObject& man = scene.createObject("Man", &turntable.transform());
  man.transform().setLocalPosition({0, kDeckTop, 0});
  // Every model, as the game scene has them, so one pose controller drives whichever shows.
  std::string chosen =
      QuorvelStudio::AAAMenu::GetStringPlayerPreference(prefkeys::selectedItemName(prefkeys::kPlayersMenu));
  if (chosen.empty()) chosen = prefkeys::kFirstRider;
  for (const RiderProfile& rider : riderRoster()) {
    GameObject& model = buildRiderModel(scene, man.transform(), rider);
    model.setActive(rider.name == chosen);
  }
  man.addComponent<Animator>(scene.world().resources().load<AnimatorController>(kScooterController));

  GameObject& canvasObject = scene.createObject("MenuCanvas");
  canvasObject.addComponent<Canvas>();
  Transform& root = canvasObject.transform();
  label(box(scene, "Title", root, {0, 0}, {0, 0}, {70, 90}, {700, 120}), "HALFPIPE", 104, TextAlignment::MiddleLeft,
        colors::kAccent, true);
  const std::int32_t coins = ConfigurationDirector::Player::Money();
  label(box(scene, "Coins", root, {1, 0}, {1, 0}, {-40, 30}, {360, 40}),
        "COINS  " + (coins == 0 ? std::string("0") : NumberFormat::grouped(coins)), 28, TextAlignment::MiddleRight,
        colors::kText, true);

  GameObject& play = box(scene, "PlayButtonHolder", root, {0, 0}, {0, 0}, {70, 300}, {10, 10});
  auto& load = play.addComponent<XPButtonLoadScene>();
  load.sceneToLoad = kGameScene;
  load.canLoadAdFromThisScreen = true;
  XPButtonLoadScene* loader = &load;
  button(scene, "MenuStartButton", root, {0, 0}, {0, 0}, {70, 300}, {300, 84}, "PLAY", colors::kButton,
         [loader] { loader->onPress(); });
  button(scene, "QuitButton", root, {0, 0}, {0, 0}, {70, 404}, {300, 70}, "QUIT", colors::kButtonAlt,
         [] { Application::quit(); });
}

}  // namespace hp::content
