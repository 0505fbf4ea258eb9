#include "app/desktop.h"

#include "app/headless.h"
#include "engine/core/debug.h"

namespace hp::app {

// Until the window exists the desktop entry runs the headless loop.
int runDesktop(const Options& options) {
  Debug::warning("The window is not available yet; running headless");
  return runHeadless(options);
}

}  // namespace hp::app
