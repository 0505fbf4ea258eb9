#pragma once
// The halfpipe program: reads the command line, then opens the game window or runs headless.
// The shipping binary's main is only this; the display tests build their binary on it with
// scenes of their own.
#include <functional>

namespace hp {
class World;
}

namespace hp::app {

/// Returns the exit code (options.h: 0, 2 bad usage, 3 no display, 1 other failures).
/// `extraScenes`, when set, registers scenes beside the game's.
int runProgram(int argc, char** argv, const std::function<void(World&)>& extraScenes = {});

}  // namespace hp::app
