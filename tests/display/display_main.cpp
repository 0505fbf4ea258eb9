// The game's own program with the display tests' scenes beside the game's, so that the tests
// photograph them through the real window, renderer and frame loop.
#include "app/program.h"
#include "tests/display/display_test_scene.h"

int main(int argc, char** argv) { return hp::app::runProgram(argc, argv, hp::test::registerDisplayTestScenes); }
