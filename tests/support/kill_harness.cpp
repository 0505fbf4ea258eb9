#include "tests/support/kill_harness.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace hp::test {

namespace {

std::int32_t lastWholeValue(int readFd, std::int32_t nothingReported) {
  std::int32_t last = nothingReported;
  std::string pending;
  char buffer[4096];
  for (ssize_t got; (got = ::read(readFd, buffer, sizeof buffer)) > 0;) {
    pending.append(buffer, static_cast<std::size_t>(got));
    const std::size_t whole = pending.size() / sizeof last * sizeof last;
    if (whole >= sizeof last) std::memcpy(&last, pending.data() + whole - sizeof last, sizeof last);
    pending.erase(0, whole);
  }
  return last;
}

}  // namespace

KilledChild runAndKill(const std::function<void(int)>& work, int lifetimeMicros, std::int32_t nothingReported) {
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
  ::usleep(static_cast<useconds_t>(lifetimeMicros));
  ::kill(child, SIGKILL);
  const std::int32_t reported = lastWholeValue(fds[0], nothingReported);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return {reported, WIFSIGNALED(status), status};
}

}  // namespace hp::test
