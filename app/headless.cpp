#include "app/headless.h"

#include "app/game_setup.h"
#include "app/state_dump.h"
#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp::app {

int runHeadless(const Options& options) {
  World world(options.seed);
  if (!prepareWorld(world, options)) return 2;
  if (!enterStartScene(world, options)) return 2;
  const int frames = options.frames < 0 ? 600 : options.frames;
  world.stepFrames(frames);
  Debug::log("Headless run finished after " + std::to_string(world.time().frameCount) + " frames");
  if (!options.dumpStateFile.empty() && !dumpState(world, options.dumpStateFile)) return 1;
  return 0;
}

}  // namespace hp::app
