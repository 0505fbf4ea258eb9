/*
 * Turns the command line into Options. Validators check single values while CLI11 parses, and the
 * text they return becomes the error; refusedCombination then looks for options that clash. The
 * values go straight into the caller's struct. An exit code coming back means stop now, and an
 * empty result means carry on.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "app/build_info.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"

namespace hp::app {

namespace {

/// A whole number from `min` up to the largest `Number`, said in words when it is not one:
/// CLI11's own messages ("Could not convert", a range up to 2147483647) do not tell a player what
/// to type.
template <typename Number>
CLI::Validator wholeNumber(Number min, const std::string& unit) {
  // An empty string accepts the value; other text refuses it. The limits come from Number, so it
  // has to match the type of the field the option fills.
  return CLI::Validator(
      [min, unit](std::string& value) -> std::string {
        Number parsed = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        // When a number is too large, from_chars still moves end past its digits, so it counts as
        // whole and gets a message about the limit. "12x" stops at the x and does not.
        const bool whole = !value.empty() && end == value.data() + value.size();
        const std::string got = " (got \"" + value + "\")";
        const std::string units = unit.empty() ? "" : " " + unit;
        // For an int, 3000000000 ends here and is told the largest value; -3000000000 goes on to
        // the next check as too small.
        if (whole && error == std::errc::result_out_of_range && value[0] != '-') {
          return "must be at most " + std::to_string(std::numeric_limits<Number>::max()) + units + got;
        }
        // An out-of-range number leaves parsed at 0, so comparing with min alone would let
        // -3000000000 through when min is 0.
        if (whole && (error == std::errc::result_out_of_range || parsed < min)) {
          return "must be " + std::to_string(min) + " or more" + units + got;
        }
        // Left for "abc", "1.5" and an empty value, and for "-1" with an unsigned Number, where
        // from_chars takes no minus sign.
        if (!whole || error != std::errc()) {
          return "must be a whole number" + (unit.empty() ? "" : " of " + unit) + ", " + std::to_string(min) +
                 " or more" + got;
        }
        return {};
      },
      "INT>=" + std::to_string(min));
}

// A share of the game's speed: a plain decimal from 0.05 to 4.
CLI::Validator speedShare() {
  return CLI::Validator(
      [](std::string& value) -> std::string {
        double parsed = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        const bool number = !value.empty() && error == std::errc() && end == value.data() + value.size();
        // from_chars also reads "nan", for which both range comparisons are false; only isfinite
        // keeps it out. The two limits themselves are allowed.
        if (!number || !std::isfinite(parsed) || parsed < 0.05 || parsed > 4) {
          return "must be a number from 0.05 to 4 (0.25 shows a quarter of the speed) (got \"" + value + "\")";
        }
        return {};
      },
      "0.05..4");
}

// Only tests the name: the parsed platform is dropped and prepareWorld parses the text again. The
// list in the message is written by hand and has to follow parseRuntimePlatform.
CLI::Validator knownPlatform() {
  return CLI::Validator(
      [](std::string& value) -> std::string {
        RuntimePlatform platform;
        if (parseRuntimePlatform(value, platform)) return {};
        return "no platform named \"" + value + "\"; it is one of linux, macos, windows, android, ios";
      },
      "PLATFORM");
}

}  // namespace

// Reads nothing but the fields, so Options filled in by code can be checked too. The reason is
// printed inside a one-line error, so it should stay on one line.
std::optional<std::string> refusedCombination(const Options& o) {
  if (o.headless && !o.screenshotFile.empty()) {
    return "--screenshot needs the window, which --headless does not open; drop one of them";
  }
  return std::nullopt;
}

// The options are bound to the fields of o, and one that is not given leaves its field alone, so
// the defaults are those o came in with.
std::optional<int> parseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"Halfpipe: a half-pipe scooter trick game"};
  cli.set_version_flag("--version", versionLine(), "Print the version and the commit it was built from, then exit");
  cli.add_flag("--headless", o.headless, "Run without a window at a fixed frame time of 1/targetFrameRate");
  // Negative counts are refused, so running until quit is had only by leaving the option out.
  cli.add_option("--frames", o.frames, "Stop after this many frames")->check(wholeNumber(0, "frames"));
  // The type is spelled out because a plain 0 would make this an int check, refusing seeds above
  // 2147483647.
  cli.add_option("--seed", o.seed, "Seed of the random numbers (runs are reproducible per seed)")
      ->check(wholeNumber<std::uint64_t>(0, ""));
  cli.add_option("--data-dir", o.dataDir, "Folder of the save file (default: the user's data folder)");
  CLI::Option* width =
      cli.add_option("--width", o.width, "Window width in pixels (default: as last set in the game's settings)")
          ->check(CLI::Range(160, 16384));
  CLI::Option* height = cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(120, 16384));
  cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles; the settings remember it)");
  cli.add_flag("--touch", o.touch, "Show the on-screen trick buttons of the touch builds");
  cli.add_option("--scene", o.scene, "Start in this scene instead of the normal start");
  cli.add_flag("--autoplay", o.autoplay, "A bot plays the game (attract mode, soak tests)");
  cli.add_option("--replay", o.replayFile, "Play a recorded run, or an input timeline file");
  cli.add_option("--record", o.recordFile, "Record the player's input to a timeline file");
  cli.add_option("--screenshot", o.screenshotFile,
                 "Write a PNG of the last frame (with --frames) and exit; needs the window");
  cli.add_flag("--stats", o.stats, "Print frame-time percentiles, draw statistics and peak memory at exit");
  cli.add_flag("--pass-times", o.passTimes,
               "With --stats, also the time of each render pass; waits for the GPU after each, so frames run slower");
  cli.add_option("--platform", o.platform, "Pretend to be another platform: linux, macos, windows, android, ios")
      ->check(knownPlatform());
  cli.add_option("--dump-state", o.dumpStateFile, "At exit, write the game's state as one JSON object");
  cli.add_flag("--quiet", o.quiet, "Print warnings and errors only");
  cli.add_option("--time-scale", o.timeScale,
                 "Show the game at this share of its speed, 0.05 to 4 (0.25: slow motion); every frame stays the "
                 "same, so scores and replays do too. Headless runs keep no clock and are unaffected")
      ->check(speedShare());
  // Assignments gather in a vector in the order given and stay plain text here; prepareWorld
  // splits them, so a malformed one is reported there.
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
        // installClock parses this text again and uses the result directly, relying on this check.
        return hp::parseIsoTime(text) ? std::string() : "not a time like 2024-03-31T01:30:00Z: " + text;
      });
  try {
    cli.parse(argc, argv);
    // Asks the counts rather than comparing with the defaults, so that --width 1280 still counts
    // as given. Either option is enough: with --width 800 alone the height stays at its default.
    o.sizeGiven = width->count() > 0 || height->count() > 0;
  } catch (const CLI::CallForHelp& e) {
    // Help and version requests are exceptions derived from ParseError, so their handlers must
    // come before the general one, or --help would end as bad usage. exit prints the text and
    // returns the code.
    return cli.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    // One line that names the option, and the bad-usage code whatever CLI11's own would be.
    std::fprintf(stderr, "halfpipe: %s (see --help)\n", e.what());
    return kExitBadUsage;
  }
  // Reached only when each option parsed, so a bad single value is reported first.
  if (auto refused = refusedCombination(o)) {
    std::fprintf(stderr, "halfpipe: %s (see --help)\n", refused->c_str());
    return kExitBadUsage;
  }
  return std::nullopt;
}

}  // namespace hp::app
