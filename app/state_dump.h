#pragma once
// --dump-state: the game's state at exit as one JSON object (the format is documented in the
// README and is part of the command line's contract).
#include <filesystem>
#include <string>

namespace hp {
class World;
}

namespace hp::app {

/// The state as JSON text: "frame", "scene", "prefs", "game" (or null) and "texts".
std::string describeState(World& world);
/// Writes describeState to `file`; false (after an error line) when it cannot be written.
bool dumpState(World& world, const std::filesystem::path& file);

}  // namespace hp::app
