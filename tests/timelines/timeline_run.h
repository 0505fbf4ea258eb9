#pragma once
// Runs the game headless as `halfpipe --headless ARGS` would, with an input timeline, on a save in
// a scratch folder, and keeps the world at the end for the test to read.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/scratch_dir.h"

namespace hp::test {

class TimelineRun {
 public:
  TimelineRun();
  ~TimelineRun();

  /// `frames` frames of the game started with `args` (each one argument) and `timeline` (the
  /// lines after the header; empty: none). False when the run could not start.
  bool run(const std::vector<std::string>& args, const std::string& timeline, int frames);
  /// Goes on for `frames` more frames of the same run.
  void step(int frames);

  World& world() { return *world_; }
  /// False: the world is set up as for the window (without --headless), though still stepped
  /// here at the fixed frame time and without one.
  bool headless = true;
  const std::filesystem::path& dataDir() const { return data_; }

  /// The stored form of a moment `iso` (as the game stores a prize's time).
  static std::string storedMoment(const std::string& iso);

 private:
  ScratchDir scratch_;
  std::filesystem::path data_;
  int runs_ = 0;
  std::unique_ptr<World> world_;
};

}  // namespace hp::test
