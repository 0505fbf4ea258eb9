#pragma once
// The module rules, checked over a source tree. Each folder of a layer (engine, game, platform,
// content) with a module.cmake is a module <layer>_<name> that lists what it links; the rules:
//   - every `#include "<layer>/<module>/..."` of a module's sources names itself or a module it
//     declares (HP_MODULE_DEPS or HP_MODULE_PRIVATE_DEPS), and that module exists;
//   - no layer reaches a higher one, by include or by declaration: engine sees only engine;
//     game and platform see engine and themselves; content sees engine, game and itself;
//     nothing in a layer includes app/ or tests/;
//   - every module a module declares is one it includes (a dependency nothing uses goes);
//   - the engine's modules depend on each other without a cycle (the game's may: its
//     subsystems call each other both ways).
#include <filesystem>
#include <string>
#include <vector>

namespace hp::test {

struct DependencyFinding {
  std::string file;  // relative to the tree's root
  int line = 0;      // 0 for a finding about a whole file
  std::string message;
};

/// Every broken rule in the tree at `root`, in a stable order.
std::vector<DependencyFinding> checkModuleDependencies(const std::filesystem::path& root);

/// "file:line: message".
std::string describe(const DependencyFinding& finding);

}  // namespace hp::test
