#include "app/program.h"

#include "app/build_info.h"
#include "app/headless.h"
#include "app/options.h"
#include "engine/core/debug.h"

#if HALFPIPE_HAS_PLATFORM
#include "app/desktop.h"
#endif

namespace hp::app {

int runProgram(int argc, char** argv, const std::function<void(World&)>& extraScenes) {
  Options options;
  if (auto exitCode = parseOptions(argc, argv, options)) return *exitCode;
  options.extraScenes = extraScenes;
  if (options.quiet) Debug::setConsoleLevel(LogLevel::Warning);
  Debug::log(versionLine());
#if HALFPIPE_HAS_PLATFORM
  if (!options.headless) return runDesktop(options);
#endif
  return runHeadless(options);
}

}  // namespace hp::app
