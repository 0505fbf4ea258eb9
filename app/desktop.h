#pragma once
#include "app/options.h"

namespace hp::app {
/// Opens the game window and runs until quit; returns the exit code.
int runDesktop(const Options& options);
}  // namespace hp::app
