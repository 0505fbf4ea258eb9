#include "tests/support/kill_harness.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace hp::test {

namespace {

// Reads to the end of the pipe, starting with what was already read into `pending`.
std::int32_t lastWholeValue(int readFd, std::int32_t nothingReported, std::string pending) {
  std::int32_t last = nothingReported;
  char buffer[4096];
  for (;;) {
    const std::size_t whole = pending.size() / sizeof last * sizeof last;
    if (whole >= sizeof last) std::memcpy(&last, pending.data() + whole - sizeof last, sizeof last);
    pending.erase(0, whole);
    const ssize_t got = ::read(readFd, buffer, sizeof buffer);
    if (got <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(got));
  }
  return last;
}

// Blocks until the child has written its first whole value (or closed the pipe, or the timeout
// passed) and keeps what it read for lastWholeValue.
std::string awaitFirstValue(int readFd, int timeoutMillis) {
  std::string got;
  while (got.size() < sizeof(std::int32_t)) {
    pollfd ready{readFd, POLLIN, 0};
    if (::poll(&ready, 1, timeoutMillis) <= 0) break;
    char buffer[sizeof(std::int32_t)];
    const ssize_t n = ::read(readFd, buffer, sizeof buffer - got.size());
    if (n <= 0) break;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  return got;
}

KilledChild run(const std::function<void(int)>& work, int lifetimeMicros, std::int32_t nothingReported,
                int firstReportTimeoutMillis) {
  int fds[2];
  if (::pipe(fds) != 0) return {nothingReported, false, -1};
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return {nothingReported, false, -1};
  }
  if (child == 0) {
    ::close(fds[0]);
    work(fds[1]);
    ::_exit(99);  // work must not return; if it does, say so through the exit status
  }
  ::close(fds[1]);
  std::string early;
  if (firstReportTimeoutMillis > 0) early = awaitFirstValue(fds[0], firstReportTimeoutMillis);
  ::usleep(static_cast<useconds_t>(lifetimeMicros));
  ::kill(child, SIGKILL);
  const std::int32_t reported = lastWholeValue(fds[0], nothingReported, std::move(early));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return {reported, WIFSIGNALED(status), status};
}

}  // namespace

KilledChild runAndKill(const std::function<void(int)>& work, int lifetimeMicros, std::int32_t nothingReported) {
  return run(work, lifetimeMicros, nothingReported, 0);
}

KilledChild runAndKillOnceReported(const std::function<void(int)>& work, int lifetimeMicros,
                                   std::int32_t nothingReported, int firstReportTimeoutMillis) {
  return run(work, lifetimeMicros, nothingReported, firstReportTimeoutMillis);
}

}  // namespace hp::test
