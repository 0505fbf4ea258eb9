// Entry point: the desktop game, or the headless runner with --headless.
#include "app/build_info.h"
#include "app/headless.h"
#include "app/options.h"
#include "engine/core/debug.h"

#if HALFPIPE_HAS_PLATFORM
#include "app/desktop.h"
#endif

int main(int argc, char** argv) {
  hp::app::Options options;
  if (auto exitCode = hp::app::parseOptions(argc, argv, options)) return *exitCode;
  if (options.quiet) hp::Debug::setConsoleLevel(hp::LogLevel::Warning);
  hp::Debug::log(hp::app::versionLine());
#if HALFPIPE_HAS_PLATFORM
  if (!options.headless) return hp::app::runDesktop(options);
#endif
  return hp::app::runHeadless(options);
}
