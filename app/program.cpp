/*
 * Parses the command line, sets up logging and checks the start scene, then hands one Options
 * object to the desktop or headless runner; a std::exception that escapes becomes an error line
 * and an exit code.
 */
#include "app/program.h"

#include <cstdio>
#include <exception>

#include "app/build_info.h"
#include "app/game_setup.h"
#include "app/headless.h"
#include "app/options.h"
#include "engine/core/debug.h"

#if HALFPIPE_HAS_PLATFORM
#include "app/desktop.h"
#endif

namespace hp::app {

namespace {

int run(int argc, char** argv, const std::function<void(World&)>& extraScenes) {
  Options options;
  if (auto exitCode = parseOptions(argc, argv, options)) return *exitCode;
  // Set before the scene check and the runners, which receive the extra scenes only through
  // options.
  options.extraScenes = extraScenes;
  if (options.quiet) Debug::setConsoleLevel(LogLevel::Warning);
  Debug::log(versionLine());
  if (!startSceneKnown(options)) return kExitBadUsage;
#if HALFPIPE_HAS_PLATFORM
  if (!options.headless) return runDesktop(options);
#else
  if (!options.headless) {
    // Without a window a screenshot request ends the program, while other runs fall back to
    // headless.
    if (!options.screenshotFile.empty()) {
      Debug::error("--screenshot: this build has no window to take it from");
      return kExitBadUsage;
    }
    Debug::warning("This build has no window; running headless");
  }
#endif
  return runHeadless(options);
}

}  // namespace

int runProgram(int argc, char** argv, const std::function<void(World&)>& extraScenes) {
  try {
    return run(argc, argv, extraScenes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "halfpipe: %s\n", e.what());
    return kExitFailure;
  }
}

}  // namespace hp::app
