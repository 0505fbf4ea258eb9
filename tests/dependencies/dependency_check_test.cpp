/*
 * Plants rule breaks in a small source tree on disk and compares the checker's described findings,
 * text and order included, with the expected list. SetUp writes a tree that keeps the rules; each
 * test then overwrites or adds files through module() and write() and calls findings(), which runs
 * the check anew. Since whole lists are compared, an extra finding fails a test just as a missing
 * one does.
 */
#include "tests/dependencies/dependency_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace hp::test {
namespace {

/// A small tree that keeps every rule: engine core and ui, a game module and a content module.
class DependencyCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    module("engine/core", "glm::glm spdlog::spdlog");
    write("engine/core/world.h", "#pragma once\n#include <vector>\n");
    module("engine/ui", "engine_core");
    write("engine/ui/text.h", "#pragma once\n#include \"engine/core/world.h\"\n");
    // The line break in the list makes sure a dependency on a later line is read too.
    module("game/ride", "engine_core engine_ui\n    game_track");
    write("game/ride/rider.cpp",
          "#include \"game/ride/rider.h\"\n#include \"engine/core/world.h\"\n#include \"engine/ui/text.h\"\n"
          "#include \"game/track/motor.h\"\n");
    module("game/track", "engine_core game_ride");  // the game's modules may call each other
    write("game/track/motor.h", "#pragma once\n#include \"engine/core/world.h\"\n#include \"game/ride/rider.h\"\n");
    module("content/hud", "engine_ui game_ride", "PkgConfig::SDL2");
    write("content/hud/hud.cpp", "#include \"engine/ui/text.h\"\n#include \"game/ride/rider.h\"\n");
    // app is no layer, so its files are not scanned and may include content.
    write("app/main.cpp", "#include \"content/hud/hud.h\"\n");
  }
  // Replaces the module's earlier module.cmake, so a test changes a dependency list by writing it
  // again in full.
  void module(const std::string& folder, const std::string& deps, const std::string& privateDeps = "") {
    std::string text = "set(HP_MODULE_DEPS " + deps + ")\n";
    if (!privateDeps.empty()) text += "set(HP_MODULE_PRIVATE_DEPS " + privateDeps + ")\n";
    write(folder + "/module.cmake", text);
  }
  void write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((dir / file).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // check reads it.
    std::ofstream(dir / file) << text;
  }
  std::vector<std::string> findings() {
    std::vector<std::string> all;
    for (const auto& finding : checkModuleDependencies(dir.path())) all.push_back(describe(finding));
    return all;
  }
  ScratchDir dir;
};

TEST_F(DependencyCheck, ATreeThatKeepsTheRulesPasses) { EXPECT_EQ(findings(), std::vector<std::string>{}); }

TEST_F(DependencyCheck, EachPlantedBreakIsFoundWithItsPlace) {
  struct Case {
    const char* what;
    std::string file, text, expected;
  };
  const Case cases[] = {
      {"an include of a module that does not exist", "engine/ui/button.cpp",
       "// a button\n#include \"engine/audio/mixer.h\"\n",
       "engine/ui/button.cpp:2: engine_ui includes engine_audio, which is no module"},
      {"an include of an existing but undeclared module", "content/hud/panel.cpp", "#include \"game/track/motor.h\"\n",
       "content/hud/panel.cpp:1: content_hud includes game_track without declaring it"},
      {"the engine including the game", "engine/core/bad.cpp", "#include \"game/ride/rider.h\"\n",
       "engine/core/bad.cpp:1: engine_core includes game_ride of a higher layer"},
      {"the game including content", "game/track/bad.h", "#pragma once\n#include \"content/hud/hud.h\"\n",
       "game/track/bad.h:2: game_track includes content_hud of a higher layer"},
      {"a layer including the runners", "game/ride/bad.cpp", "#include \"app/options.h\"\n",
       "game/ride/bad.cpp:1: game_ride includes app/, which no layer may"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(c.file, c.text);
    EXPECT_EQ(findings(), std::vector<std::string>{c.expected});
    // Takes the planted file away again, so each case starts from the tree that keeps the rules
    // and gives exactly one finding.
    std::filesystem::remove(dir / c.file);
  }
}

// Findings follow layer order, engine, platform, content, and within a module its declarations
// come before its includes, with unused dependencies last. platform_gl is reported for both
// declaring and including content_hud, but not as leaving it unused, since the include counts as a
// use.
TEST_F(DependencyCheck, DeclarationsMustBeUsedRealAndNotUpward) {
  module("engine/ui", "engine_core engine_render");
  module("platform/gl", "engine_core content_hud");
  write("platform/gl/gl.cpp", "#include \"engine/core/world.h\"\n#include \"content/hud/hud.h\"\n");
  module("content/hud", "engine_ui engine_core game_ride");
  EXPECT_EQ(findings(), (std::vector<std::string>{
                            "engine/ui/module.cmake: engine_ui declares engine_render, which is no module",
                            "platform/gl/module.cmake: platform_gl declares content_hud of a higher layer",
                            "platform/gl/gl.cpp:2: platform_gl includes content_hud of a higher layer",
                            "content/hud/module.cmake: content_hud declares engine_core but includes nothing of it",
                        }));
}

TEST_F(DependencyCheck, TheEnginesModulesMayNotDependInACircle) {
  module("engine/core", "engine_ui");
  // core must also include ui, or the new declaration would be reported as unused besides the
  // cycle. engine_core sorts first, so the walk starts there and the message begins with it.
  write("engine/core/world.h", "#pragma once\n#include \"engine/ui/text.h\"\n");
  EXPECT_EQ(findings(), std::vector<std::string>{
                            "engine: the engine's modules depend on each other in a cycle: engine_core -> engine_ui -> "
                            "engine_core"});
}

TEST_F(DependencyCheck, AFolderWithoutModulesIsNoPass) {
  ScratchDir empty;
  EXPECT_EQ(checkModuleDependencies(empty.path()).size(), 1u);
}

}  // namespace
}  // namespace hp::test
