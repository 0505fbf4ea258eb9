#pragma once
#include "app/options.h"

namespace hp::app {
/// Steps the game at a fixed frame time without a window; returns the exit code.
int runHeadless(const Options& options);
}  // namespace hp::app
