#include "app/options.h"

#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "engine/core/clock.h"

namespace hp::app {

std::optional<int> parseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"Halfpipe: a half-pipe scooter trick game"};
  cli.set_version_flag("--version", versionLine(), "Print the version and the commit it was built from, then exit");
  cli.add_flag("--headless", o.headless, "Run without a window at a fixed frame time of 1/targetFrameRate");
  cli.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", o.seed, "Seed of the random numbers (runs are reproducible per seed)");
  cli.add_option("--data-dir", o.dataDir, "Folder of the save file (default: the user's data folder)");
  CLI::Option* width =
      cli.add_option("--width", o.width, "Window width in pixels (default: as last set in the game's settings)")
          ->check(CLI::Range(160, 16384));
  CLI::Option* height = cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(120, 16384));
  cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles; the settings remember it)");
  cli.add_flag("--touch", o.touch, "Show the on-screen trick buttons of the touch builds");
  cli.add_option("--scene", o.scene, "Start in this scene instead of the normal start");
  cli.add_flag("--autoplay", o.autoplay, "A bot plays the game (attract mode, soak tests)");
  cli.add_option("--replay", o.replayFile, "Play an input timeline file");
  cli.add_option("--record", o.recordFile, "Record the player's input to a timeline file");
  cli.add_option("--screenshot", o.screenshotFile, "Write a PNG of the last frame (with --frames) and exit");
  cli.add_flag("--stats", o.stats, "Print frame-time percentiles, draw statistics and peak memory at exit");
  cli.add_flag("--pass-times", o.passTimes,
               "With --stats, also the time of each render pass; waits for the GPU after each, so frames run slower");
  cli.add_option("--platform", o.platform, "Pretend to be another platform: linux, macos, windows, android, ios");
  cli.add_option("--dump-state", o.dumpStateFile, "At exit, write the game's state as one JSON object");
  cli.add_flag("--quiet", o.quiet, "Print warnings and errors only");
  cli.add_option("--set-pref", o.setPrefs,
                 "Store KEY=VALUE in the save before the first frame (testing: unlocks, coins, choices). "
                 "VALUE is int:N, float:X or text:S; a plain whole number is an integer, a plain decimal "
                 "(0.5) a float, other number forms (1e3, 0x10) must name their type, the rest is text");
  cli.add_option("--ads", o.ads,
                 "What the local ad network brings: fill (ads show), nofill (no ad is ever ready) or fail (ads "
                 "load but fail to play)")
      ->check(CLI::IsMember({"fill", "nofill", "fail"}));
  cli.add_option("--clock", o.clock,
                 "Start the wall clock at this ISO time (2024-03-31T01:30:00Z, or with +02:00; without a zone, "
                 "local time) and move it one frame time per frame")
      ->check([](const std::string& text) {
        return hp::parseIsoTime(text) ? std::string() : "not a time like 2024-03-31T01:30:00Z: " + text;
      });
  try {
    cli.parse(argc, argv);
    o.sizeGiven = width->count() > 0 || height->count() > 0;
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  return std::nullopt;
}

}  // namespace hp::app
