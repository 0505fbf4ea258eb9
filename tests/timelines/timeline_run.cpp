/*
 * Replays launches of the game inside the test process, all on one scratch save. Each run discards
 * the previous world and the process-wide caches, builds a command line, has the game's own parser
 * read it, then steps a new world. The data folder outlasts the worlds, so a later run starts from
 * what an earlier one stored.
 */
#include "tests/timelines/timeline_run.h"

#include <fstream>

#include "app/game_setup.h"
#include "app/options.h"
#include "engine/core/clock.h"
#include "engine/core/debug.h"
#include "game/monetisation/binary_date.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/xp_delete_prefs.h"
#include "game/persistence/xp_settings.h"

namespace hp::test {

namespace {

void resetProcessStatics() {
  ConfigurationDirector::resetCachesForTesting();
  QuorvelStudio::AAASettings::resetForTesting();
  XPSettings::resetForTesting();
  XPDeletePrefs::resetForTesting();
}

}  // namespace

TimelineRun::TimelineRun() : data_(scratch_.path() / "data") { Debug::setConsoleLevel(LogLevel::Error); }

TimelineRun::~TimelineRun() {
  // Destroyed first, so its teardown still sees the statics it ran with.
  world_.reset();
  resetProcessStatics();
  Debug::setConsoleLevel(LogLevel::Log);
}

std::string TimelineRun::storedMoment(const std::string& iso) { return binarydate::formatLocal(*parseIsoTime(iso)); }

bool TimelineRun::run(const std::vector<std::string>& args, const std::string& timeline, int frames) {
  // A run is a launch: the world goes, and with it the save's lock; what stays is the save.
  world_.reset();
  resetProcessStatics();
  std::vector<std::string> words{"halfpipe", "--data-dir", data_.string()};
  if (headless) words.push_back("--headless");
  if (!timeline.empty()) {
    const std::filesystem::path file = scratch_.path() / ("timeline" + std::to_string(++runs_) + ".txt");
    // The temporary stream closes at the semicolon, so the file is complete before the game opens
    // it.
    std::ofstream(file) << "# halfpipe input v1\n" << timeline;
    words.insert(words.end(), {"--replay", file.string()});
  }
  words.insert(words.end(), args.begin(), args.end());
  // These pointers reach into `words`, which must not change from here on.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  app::Options options;
  // True from the parser means stop; `world_` is then still null.
  if (app::parseOptions(int(argv.size()), argv.data(), options)) return false;
  world_ = std::make_unique<World>(options.seed);
  if (!app::prepareWorld(*world_, options) || !app::enterStartScene(*world_, options)) return false;
  step(frames);
  return true;
}

void TimelineRun::step(int frames) {
  for (int i = 0; i < frames; ++i) world_->stepFixed();
}

}  // namespace hp::test
