#pragma once
// The command line of the halfpipe binary.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hp {
class World;
}

namespace hp::app {

/// The program's exit codes, the same from the window and the headless runner: 0 done, 2 a
/// command line that cannot be used (one line on stderr names the option), 3 no display to open
/// the window on, 1 anything else that failed (a screenshot or state dump not written, no window).
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadUsage = 2;
inline constexpr int kExitNoDisplay = 3;

struct Options {
  bool headless = false;
  int frames = -1;  // -1: run until quit
  std::uint64_t seed = 1;
  std::string dataDir;  // empty: the platform's user data folder
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// --width or --height was given: the command line's size wins over the stored one.
  bool sizeGiven = false;
  bool touch = false;
  std::string scene;  // empty: the game's own start
  bool autoplay = false;
  std::string replayFile;
  std::string recordFile;
  std::string screenshotFile;
  bool stats = false;
  bool passTimes = false;  // with --stats: the time of each render pass (slows the frame down)
  std::string platform;    // empty: the build platform
  std::string dumpStateFile;
  bool quiet = false;
  std::vector<std::string> setPrefs;  // KEY=VALUE, written to the save before the first frame
  std::string ads = "fill";           // what the house-ad network brings: fill, nofill or fail
  std::string clock;                  // ISO time the wall clock starts at; empty: see prepareWorld

  /// Not on the command line: scenes a program built on these runners registers beside the
  /// game's (the display tests' own scenes).
  std::function<void(World&)> extraScenes;
  double timeScale = 1;  // how fast the window shows the game (frames stay the same)
};

/// Parses argv. Returns an exit code when the program should stop at once (--help, errors).
std::optional<int> parseOptions(int argc, char** argv, Options& out);
/// Options that parse one by one but cannot be honoured together; the reason, or none.
std::optional<std::string> refusedCombination(const Options& options);

}  // namespace hp::app
