#pragma once
// Crash-safety tests: run a writer in a forked child, SIGKILL it at a chosen moment, and learn the
// last value it reported as done (through a pipe, after the write returned).
#include <cstdint>
#include <functional>

namespace hp::test {

struct KilledChild {
  std::int32_t lastReported;  // `nothingReported` when the child reported nothing
  bool killedBySignal;        // false: the child ended by itself (its exit status is in `status`)
  int status;
};

/// Forks a child that runs `work(reportFd)` (which must never return: it writes std::int32_t values
/// to reportFd, each once its write is done), kills it with SIGKILL after `lifetimeMicros`, and
/// returns the last whole value it reported.
KilledChild runAndKill(const std::function<void(int reportFd)>& work, int lifetimeMicros,
                       std::int32_t nothingReported = -1);

/// As runAndKill, but the lifetime starts once the child has reported its first value (waiting at
/// most `firstReportTimeoutMillis` for it): a child that must reach a state before it is killed
/// gets there however slowly a loaded machine starts it.
KilledChild runAndKillOnceReported(const std::function<void(int reportFd)>& work, int lifetimeMicros,
                                   std::int32_t nothingReported = -1, int firstReportTimeoutMillis = 60000);

}  // namespace hp::test
