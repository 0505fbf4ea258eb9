/*
 * Tests that a ReplayLibrary keeps the best run of a place and the top runs of a challenge day, on
 * disk or in memory. Runs built by runOf go in through keepIfBest or keepDaily and come back
 * through best, dailyRuns, load and dailyBest. Several tests open a second library on the same
 * scratch folder, so what it returns must have come from the files and not from the first object's
 * memory.
 */
#include "game/replay/replay_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/replay/run_file.h"
#include "tests/support/log_capture.h"
#include "tests/support/scratch_dir.h"

namespace hp {
namespace {

namespace fs = std::filesystem;

// Each run carries one key press and one pose, so a test can tell by counting poses whether the
// path was stored. The version matches the one the libraries here are opened with; a stored run of
// another version is refused. An empty challenge makes an ordinary run.
RunRecord runOf(const std::string& place, std::int32_t score, const std::string& challenge = "") {
  RunRecord run;
  run.header.gameVersion = "0.1.0";
  run.header.seed = 7;
  run.header.place = place;
  run.header.rider = "Dom";
  run.header.scooter = "Whirlwind";
  run.header.challenge = challenge;
  run.results.score = score;
  run.input = {{5, ReplayEvent::Action::KeyDown, KeyCode::W, ""}};
  run.poses = {RiderPose::quantised({0, 1, 2}, Quat(1, 0, 0, 0), Trick::NONE)};
  return run;
}

// Searching backwards from position 0 can match only at the front, so this is a prefix test. The
// iterator throws if the folder doesn't exist.
int filesIn(const fs::path& folder, const std::string& start) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(folder)) n += entry.path().filename().string().rfind(start, 0) == 0;
  return n;
}

TEST(ReplayLibrary, ABestRunSurvivesARestartAndOnlyABetterRunReplacesIt) {
  test::ScratchDir dir;
  {
    ReplayLibrary first(dir / "replays", "0.1.0");
    EXPECT_FALSE(first.best("City"));
    EXPECT_TRUE(first.keepIfBest(runOf("City", 500)));
  }
  ReplayLibrary again(dir / "replays", "0.1.0");
  const auto kept = again.best("City");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->results.score, 500);
  EXPECT_EQ(kept->poses.size(), 1u) << "a best run keeps its path for the ghost";
  EXPECT_FALSE(again.keepIfBest(runOf("City", 400)));
  EXPECT_FALSE(again.keepIfBest(runOf("City", 500))) << "a tie keeps the first";
  EXPECT_FALSE(again.best("Beach"));
  EXPECT_TRUE(again.keepIfBest(runOf("City", 900)));
  EXPECT_EQ(ReplayLibrary(dir / "replays", "0.1.0").best("City")->results.score, 900);
  EXPECT_FALSE(again.keepIfBest(runOf("City", 5000, "2024-05-01"))) << "a challenge run is no place's best";
}

TEST(ReplayLibrary, AStoredRunThatCannotBePlayedIsMovedAsideNotOverwritten) {
  test::ScratchDir dir;
  fs::create_directories(dir / "replays");
  std::ofstream(dir / "replays" / "best-City.replay") << "# halfpipe replay v1\ngame 0.0.9\n";
  test::LogCapture log;
  ReplayLibrary library(dir / "replays", "0.1.0");
  EXPECT_FALSE(library.best("City"));
  EXPECT_EQ(log.count(LogLevel::Error, "best-City.replay:2: recorded by version 0.0.9"), 1);
  EXPECT_TRUE(library.keepIfBest(runOf("City", 10)));
  EXPECT_EQ(filesIn(dir / "replays", "best-City.replay.refused-"), 1);
  EXPECT_EQ(ReplayLibrary(dir / "replays", "0.1.0").best("City")->results.score, 10);
}

TEST(ReplayLibrary, ANameThatCannotNameAFileKeepsNoRun) {
  test::ScratchDir dir;
  ReplayLibrary library(dir / "replays", "0.1.0");
  for (const char* place : {"../City", "", "Ci ty", "City/x"})
    EXPECT_FALSE(library.keepIfBest(runOf(place, 10))) << place;
  EXPECT_FALSE(fs::exists(dir / "replays"));
}

TEST(ReplayLibrary, EachDayKeepsItsFiveBestRunsAndTheBestAsTheGhost) {
  test::ScratchDir dir;
  ReplayLibrary library(dir / "replays", "0.1.0");
  // Seven scores go in out of order for five places, so 100 and 200 drop out and the rest come
  // back highest first.
  for (std::int32_t score : {300, 900, 100, 700, 500, 800, 200}) library.keepDaily(runOf("Snow", score, "2024-05-01"));
  // This later day takes over the ghost: the first day still lists its runs but no longer has a
  // dailyBest.
  library.keepDaily(runOf("City", 50, "2024-05-02"));
  const std::vector<DailyRun> runs = library.dailyRuns("2024-05-01");
  std::vector<std::int32_t> scores;
  for (const DailyRun& run : runs) scores.push_back(run.score);
  EXPECT_EQ(scores, (std::vector<std::int32_t>{900, 800, 700, 500, 300}));
  ASSERT_TRUE(library.load(runs.front().file));
  EXPECT_TRUE(library.load(runs.front().file)->poses.empty()) << "the day's runs keep their input only";
  EXPECT_FALSE(library.dailyBest("2024-05-01")) << "the ghost is the latest day's best";
  const auto ghost = ReplayLibrary(dir / "replays", "0.1.0").dailyBest("2024-05-02");
  ASSERT_TRUE(ghost);
  EXPECT_EQ(ghost->results.score, 50);
  EXPECT_EQ(ghost->poses.size(), 1u);
}

TEST(ReplayLibrary, WithoutAFolderRunsAreKeptForTheSession) {
  ReplayLibrary library;
  EXPECT_TRUE(library.keepIfBest(runOf("City", 40)));
  EXPECT_EQ(library.best("City")->results.score, 40);
  library.keepDaily(runOf("City", 70, "2024-05-01"));
  EXPECT_EQ(library.dailyRuns("2024-05-01").size(), 1u);
  EXPECT_EQ(library.dailyBest("2024-05-01")->results.score, 70);
}

}  // namespace
}  // namespace hp
