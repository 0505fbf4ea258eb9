// Every way the command line can go wrong gives the same exit code from either runner, with one
// line that names the option: 0 done, 2 bad usage, 3 no display, 1 any other failure.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

extern char** environ;

namespace hp::test {
namespace {

// The exit code stays -1 when the binary could not be started, a value that no case expects.
struct Outcome {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

/// Runs the game binary with `args`, without a display (DISPLAY and the like are dropped from
/// the environment) and with stdin closed.
Outcome runHalfpipe(const std::vector<std::string>& args, const ScratchDir& scratch) {
  // The child gets a filtered copy, so the test's own environment stays unchanged.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // A match at position 0 with the equals sign included hits the exact variable name only, which
    // is why WAYLAND_DISPLAY needs its own test. SDL_VIDEODRIVER goes too, because an off-screen
    // driver asked for by name counts as a display and the no-display case would not get its 3.
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        entry.rfind("SDL_VIDEODRIVER=", 0) == 0) {
      continue;
    }
    env.push_back(entry);
  }
  std::vector<std::string> argv{HALFPIPE_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> argvPointers, envPointers;
  // The pointers refer to the strings' own buffers, so neither vector of strings may change until
  // the spawn. Both pointer lists must end in a null, which tells posix_spawn where they stop.
  for (std::string& a : argv) argvPointers.push_back(a.data());
  argvPointers.push_back(nullptr);
  for (std::string& e : env) envPointers.push_back(e.data());
  envPointers.push_back(nullptr);

  const std::string log = scratch.file("output.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Truncating matters because runs sharing a scratch folder write to the same log, and an earlier
  // run's words must not satisfy a later check.
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The actions run in the order added, so stderr is duplicated after stdout points at the log.
  // Sharing one file offset keeps the two streams from overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  Outcome out;
  const int spawned = posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(), envPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so strerror gets that value and not errno.
  if (spawned != 0) {
    ADD_FAILURE() << "could not start " << argv[0] << ": " << std::strerror(spawned);
    return out;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal is reported as a shell does: signal 11 gives 139, which differs from
  // all the codes expected here.
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // Read only after waitpid, when the child has finished writing.
  out.output = readBytes(log);
  return out;
}

TEST(CommandLine, ExitCodesAndMessages) {
  ScratchDir scratch;
  const std::string data = scratch.file("data");
  const std::string folder = scratch.path().string();
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::vector<std::string> says;  // each must appear in the output
  };
  // An empty list of words means that only the exit code is checked. The two replay cases differ
  // in kind: one path exists but is a folder, the other does not exist.
  const Case cases[] = {
      {{"--headless", "--frames", "3"}, 0, {}},
      {{"--help"}, 0, {"--frames", "--headless"}},
      {{"--version"}, 0, {"Halfpipe"}},
      {{"--headless", "--frames", "-3"}, 2, {"--frames", "0 or more", "-3"}},
      {{"--headless", "--frames", "abc"}, 2, {"--frames", "whole number", "abc"}},
      {{"--headless", "--frames", "99999999999"}, 2, {"--frames", "at most"}},
      {{"--headless", "--seed", "xyz"}, 2, {"--seed", "whole number"}},
      {{"--headless", "--width", "10"}, 2, {"--width"}},
      {{"--no-such-option"}, 2, {"--no-such-option"}},
      {{"--headless", "--platform", "amiga"}, 2, {"--platform", "amiga", "linux, macos, windows, android, ios"}},
      {{"--headless", "--replay", folder}, 2, {"--replay", "folder"}},
      {{"--headless", "--replay", scratch.file("missing.txt")}, 2, {"--replay", "missing.txt"}},
      {{"--headless", "--scene", "Nope"}, 2, {"--scene", "Nope", "BuildLevel1"}},
      {{"--headless", "--set-pref", "no equals sign"}, 2, {"--set-pref"}},
      {{"--headless", "--frames", "2", "--time-scale", "0.25"}, 0, {}},
      {{"--headless", "--time-scale", "0.01"}, 2, {"--time-scale", "0.05 to 4", "0.01"}},
      {{"--headless", "--time-scale", "fast"}, 2, {"--time-scale", "0.05 to 4", "fast"}},
      {{"--headless", "--screenshot", scratch.file("shot.png")}, 2, {"--screenshot", "--headless"}},
      {{"--headless", "--frames", "2", "--dump-state", scratch.file("no/such/folder/state.json")}, 1, {"state dump"}},
      {{"--frames", "2"}, 3, {"No display", "--headless"}},
      // Bad usage is found before any window is asked for: 2, not 3, without a display too.
      {{"--frames", "-3"}, 2, {"--frames"}},
      {{"--scene", "Nope", "--frames", "2"}, 2, {"--scene"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // The cases share one data folder inside the scratch folder, which keeps the runs away from
    // the player's own data.
    args.insert(args.end(), {"--data-dir", data, "--quiet"});
    std::string shown;
    // The trace names only the case's own arguments, without the ones added to each run.
    for (const std::string& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const Outcome out = runHalfpipe(args, scratch);
    EXPECT_EQ(out.exitCode, c.exitCode) << out.output;
    for (const std::string& words : c.says) EXPECT_NE(out.output.find(words), std::string::npos) << out.output;
    if (c.exitCode == 2) {
      // One line says what is wrong.
      EXPECT_LE(std::count(out.output.begin(), out.output.end(), '\n'), 1) << out.output;
    }
  }
}

TEST(CommandLine, AHeadlessStateDumpIsWritten) {
  ScratchDir scratch;
  const Outcome out = runHalfpipe(
      {"--headless", "--frames", "5", "--dump-state", scratch.file("state.json"), "--data-dir", scratch.file("data")},
      scratch);
  EXPECT_EQ(out.exitCode, 0) << out.output;
  // The frame number in the dump must equal the count passed with --frames, so this also checks
  // that the run went through its five frames.
  EXPECT_NE(readBytes(scratch / "state.json").find("\"frame\": 5"), std::string::npos);
}

}  // namespace
}  // namespace hp::test
