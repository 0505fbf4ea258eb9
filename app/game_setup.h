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

/// Registers the game's scenes (and a program's extra ones) on `world`.
void registerScenes(World& world, const Options& options);
/// Whether --scene names a scene this program has; an error line naming the option when not.
/// Asked before any window opens, so bad usage is told apart from a missing display.
bool startSceneKnown(const Options& options);

/// Builds the first scene: --scene when given, otherwise the game's own start (first-launch
/// defaults, then the loading scene into the game). False after an error line when unknown.
bool enterStartScene(World& world, const Options& options);
/// The name of the first scene (--scene, or the loading scene the game starts in).
std::string startSceneName(const Options& options);

}  // namespace hp::app
