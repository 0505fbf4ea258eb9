// Entry point: the desktop game, or the headless runner with --headless.
#include "app/headless.h"
#include "app/options.h"
#include "engine/core/debug.h"

int main(int argc, char** argv) {
  hp::app::Options options;
  if (auto exitCode = hp::app::parseOptions(argc, argv, options)) return *exitCode;
  if (options.quiet) hp::Debug::setConsoleLevel(hp::LogLevel::Warning);
  return hp::app::runHeadless(options);
}
