// Entry point: the desktop game, or the headless runner with --headless.
#include "app/program.h"

int main(int argc, char** argv) { return hp::app::runProgram(argc, argv); }
