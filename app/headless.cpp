/*
 * Runs the game without a window: prepares a world, enters the first scene and steps fixed frames
 * until the count is reached or the game asks to quit. Totals are printed and the state dump
 * written afterwards, when asked for. A failed preparation or start scene ends the run before any
 * frame.
 */
#include "app/headless.h"

#include <cstdio>

#include "app/game_setup.h"
#include "app/run_ledger.h"
#include "app/state_dump.h"
#include "engine/core/debug.h"
#include "engine/core/process_memory.h"
#include "engine/core/world.h"

namespace hp::app {

int runHeadless(const Options& options) {
  World world(options.seed);
  if (!prepareWorld(world, options)) return kExitBadUsage;
  if (!enterStartScene(world, options)) return kExitBadUsage;
  // A negative count means none was given; with no window to close, the run gets an end of its
  // own. Zero stays zero, so the loop is skipped.
  const int frames = options.frames < 0 ? 600 : options.frames;
  RunLedger ledger;
  long peakAtHalf = 0;
  for (int i = 0; i < frames && !world.quitRequested(); ++i) {
    world.stepFixed();
    // With 600 frames this samples after the 300th step. With 0 or 1 frames, or an earlier quit,
    // the figure stays 0.
    if (i + 1 == frames / 2) peakAtHalf = peakMemoryKilobytes();
  }
  Debug::log("Headless run finished after " + std::to_string(world.time().frameCount) + " frames");
  if (options.stats) {
    // Peak memory only grows; equal figures mean the second half needed nothing the first
    // half had not already used.
    std::printf(
        "frames %lld\nruns %d\ncoins %lld\nvideos paid %d\nvideo coins %lld\ninterstitials %d\nprizes %d\n"
        "prize coins %lld\ncoins granted %lld\ncoins spent %lld\npurchases %d\nruns recorded %d\nreplays watched %d\n"
        "replays off their recording %d\nreplays skipped %d\npeak memory at half %ld KB\npeak memory at end %ld KB\n",
        world.time().frameCount, ledger.runs(), static_cast<long long>(ledger.coins()), ledger.videosPaid(),
        static_cast<long long>(ledger.videoCoins()), ledger.interstitials(), ledger.prizes(),
        static_cast<long long>(ledger.prizeCoins()), static_cast<long long>(ledger.granted()),
        static_cast<long long>(ledger.spent()), ledger.purchases(), ledger.runsRecorded(), ledger.replaysWatched(),
        ledger.replaysOffTheirRecording(), ledger.replaysSkipped(), peakAtHalf, peakMemoryKilobytes());
  }
  // Comes after the totals, so a failed dump changes the exit code but does not lose the figures.
  if (!options.dumpStateFile.empty() && !dumpState(world, options.dumpStateFile)) return kExitFailure;
  return kExitOk;
}

}  // namespace hp::app
