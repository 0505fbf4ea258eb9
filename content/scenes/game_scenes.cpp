#include "content/scenes/game_scenes.h"

#include "content/riders/rider_poses.h"
#include "content/riders/scooter_model.h"
#include "content/scenes/scene_parts.h"
#include "content/sounds/game_sounds.h"
#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/xp_settings.h"
#include "game/replay/run_replays.h"

namespace hp::content {

void registerGameScenes(World& world, const GameOptions& options) {
  // Runs are recorded, seeded and replayed from the first scene change on.
  world.get<RunReplays>();
  gameSounds(world);
  registerRiderControllers(world);
  registerScooterMaterials(world);
  SceneManager& scenes = world.sceneManager();
  // The scenes build in a blink; spreading a load over a few frames lets the loading bar be seen
  // filling instead of flashing for one frame.
  scenes.setAsyncLoadFrames(kLoadFrames);
  scenes.registerScene(kGameScene, [options](Scene& scene) { buildGameScene(scene, options); });
  scenes.registerScene(kStartLoaderScene, [](Scene& scene) { buildLoadingScene(scene, true); });
  scenes.registerScene(kLoaderScene, [](Scene& scene) { buildLoadingScene(scene, false); });
  scenes.registerScene(kAdsScene, buildAdsScene);
  scenes.registerScene(kMainMenuScene, buildMainMenuScene);
}

bool startGame(World& world) {
  if (!world.sceneManager().hasScene(kStartLoaderScene)) {
    Debug::error("startGame: the game's scenes are not registered");
    return false;
  }
  // A new player rides the tutorial first; once it is done the game opens on the menu.
  XPSettings::CurrentLevelToLoad = QuorvelStudio::AAASettings::tutorial ? kGameScene : kMainMenuScene;
  return world.sceneManager().loadSceneImmediately(kStartLoaderScene);
}

}  // namespace hp::content
