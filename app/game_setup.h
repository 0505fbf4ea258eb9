#pragma once
// What every runner does to a fresh world before its first frame: the pretended platform, the
// save file, the local services, input replays and recordings, and the scenes.
#include <string>

#include "app/options.h"

namespace hp {
class World;
}

namespace hp::app {

/// Prepares `world`; false (after an error line) when the run cannot start, e.g. a bad replay.
bool prepareWorld(World& world, const Options& options);

/// The scene the run starts in: --scene when given, otherwise the game's own start.
std::string startSceneName(const Options& options);

}  // namespace hp::app
