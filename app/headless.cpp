#include "app/headless.h"

#include "app/demo_scene.h"
#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp::app {

int runHeadless(const Options& options) {
  World world(options.seed);
  RuntimePlatform platform = buildPlatform();
  if (!options.platform.empty() && !parseRuntimePlatform(options.platform, platform)) {
    Debug::error("Unknown --platform \"" + options.platform + "\"; using " + std::string(toString(platform)));
  }
  world.setPlatform(platform);
  registerDemoScene(world);
  if (!world.sceneManager().loadSceneImmediately(options.scene.empty() ? std::string(kDemoSceneName) : options.scene)) {
    return 2;
  }
  const int frames = options.frames < 0 ? 600 : options.frames;
  world.stepFrames(frames);
  Debug::log("Headless run finished after " + std::to_string(world.time().frameCount) + " frames");
  return 0;
}

}  // namespace hp::app
