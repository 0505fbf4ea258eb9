#include "content/scenes/game_scenes.h"

#include "content/riders/rider_poses.h"
#include "content/riders/scooter_model.h"
#include "content/scenes/scene_parts.h"
#include "content/sounds/game_sounds.h"
#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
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
  // Whichever scene the game opens on (--scene too), the retention clock runs from its first
  // frame: the launch is recorded and a first prize's wait starts before any panel reads it.
  const auto timed = [](SceneManager::Builder build) {
    return [build = std::move(build)](Scene& scene) {
      addTimeKeeping(scene);
      build(scene);
    };
  };
  scenes.registerScene(kGameScene, timed([options](Scene& scene) { buildGameScene(scene, options); }));
  scenes.registerScene(kStartLoaderScene, timed([](Scene& scene) { buildLoadingScene(scene, true); }));
  scenes.registerScene(kLoaderScene, timed([](Scene& scene) { buildLoadingScene(scene, false); }));
  scenes.registerScene(kAdsScene, timed(buildAdsScene));
  scenes.registerScene(kMainMenuScene, timed(buildMainMenuScene));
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
