/*
 * Tests the text format of a recorded run by writing sampleRun out and reading it back, from a
 * string or from a file. Intact text must give back an equal record, field by field. The refusal
 * tests change one piece of the same text and expect no record, and an error that names the file
 * and, where there is one, the line. Those line numbers follow from the sample's contents, so an
 * extra setting, score or input there shifts the numbers expected in the Damage table.
 */
#include "game/replay/run_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/scratch_dir.h"

namespace hp {
namespace {

using Action = ReplayEvent::Action;

// The seed is the largest unsigned 64-bit number, and the settings cover a float, an integer and a
// string. The Damage table searches for pieces of this run's text, so a change here must be
// carried over there.
RunRecord sampleRun() {
  RunRecord run;
  run.header.gameVersion = "0.1.0";
  run.header.seed = 18446744073709551615ull;
  run.header.place = "City";
  run.header.rider = "Dom";
  run.header.scooter = "Whirlwind";
  run.header.touch = true;
  run.header.challenge = "2024-05-01";
  run.header.settings = {{"AAA_Players_Dom_balance", 1.25f},
                         {"AAA_Superman", std::int32_t(1)},
                         {"AAA_Places_SelectedMenuItem", std::string("City")}};
  run.results = {4210, 7, 4.5f, 1650, 1500, 1700};
  run.scores = {{310, 250}, {900, 1474}};
  run.input = {{0, Action::PointerOffUi, KeyCode::None, ""},
               {120, Action::KeyDown, KeyCode::W, ""},
               {150, Action::ButtonDown, KeyCode::None, "SUPERMAN"}};
  // The poses are quantised before they are written, so the comparison after reading can be exact.
  // The second rotation, -1 0 0 0, is the same turn as 1 0 0 0 and reads back as the latter.
  run.poses = {RiderPose::quantised({0.1234567f, 1.5f, -3.25f}, Quat(0.7071068f, 0, 0.7071068f, 0), Trick::NONE),
               RiderPose::quantised({0.2f, 1.6f, -3.1f}, Quat(-1, 0, 0, 0), Trick::SUPERMAN)};
  return run;
}

void expectSameRun(const RunRecord& a, const RunRecord& b) {
  EXPECT_EQ(a.header.gameVersion, b.header.gameVersion);
  EXPECT_EQ(a.header.seed, b.header.seed);
  EXPECT_EQ(a.header.place, b.header.place);
  EXPECT_EQ(a.header.rider, b.header.rider);
  EXPECT_EQ(a.header.scooter, b.header.scooter);
  EXPECT_EQ(a.header.touch, b.header.touch);
  EXPECT_EQ(a.header.challenge, b.header.challenge);
  // The loop below indexes both lists, so their sizes must agree first. A failed ASSERT leaves
  // only this helper; the calling test goes on.
  ASSERT_EQ(a.header.settings.size(), b.header.settings.size());
  for (std::size_t i = 0; i < a.header.settings.size(); ++i) {
    EXPECT_EQ(a.header.settings[i].key, b.header.settings[i].key);
    EXPECT_EQ(a.header.settings[i].value, b.header.settings[i].value) << a.header.settings[i].key;
  }
  EXPECT_EQ(a.results.score, b.results.score);
  EXPECT_EQ(a.results.tricks, b.results.tricks);
  EXPECT_EQ(a.results.height, b.results.height);
  EXPECT_EQ(a.results.crashFrame, b.results.crashFrame);
  EXPECT_EQ(a.results.lastTakeoffFrame, b.results.lastTakeoffFrame);
  EXPECT_EQ(a.results.frames, b.results.frames);
  EXPECT_EQ(a.scores, b.scores);
  EXPECT_EQ(a.input, b.input);
  EXPECT_EQ(a.poses, b.poses);
}

TEST(RunFile, ARunReadsBackAsItWasWrittenPosesBitForBit) {
  const RunRecord run = sampleRun();
  const std::string text = formatRunFile(run);
  EXPECT_EQ(text.rfind("# halfpipe replay v1\n", 0), 0u);
  const RunFileResult read = parseRunFile(text, "run.replay", {"0.1.0", true});
  ASSERT_TRUE(read.record) << read.error;
  expectSameRun(*read.record, run);
  EXPECT_EQ(read.record->poses[1].rotation, Quat(1, 0, 0, 0)) << "one sign for the same turn";
  // The score is a step function over frames: 0 before the first change at frame 310, 250 from
  // that frame on, and the last value, 1474, from frame 900 onwards.
  EXPECT_EQ(read.record->scoreAt(309), 0);
  EXPECT_EQ(read.record->scoreAt(310), 250);
  EXPECT_EQ(read.record->scoreAt(5000), 1474);

  const RunFileResult inputOnly = parseRunFile(formatRunFile(run, false), "run.replay", {"0.1.0", true});
  ASSERT_TRUE(inputOnly.record) << inputOnly.error;
  EXPECT_TRUE(inputOnly.record->poses.empty());
  EXPECT_EQ(inputOnly.record->input, run.input);
}

TEST(RunFile, AWrittenFileSurvivesAndLeavesNothingBeside) {
  test::ScratchDir dir;
  ASSERT_TRUE(writeRunFile(dir / "best-City.replay", sampleRun()));
  EXPECT_TRUE(looksLikeRunFile(dir / "best-City.replay"));
  const RunFileResult read = loadRunFile(dir / "best-City.replay", {"0.1.0", true});
  ASSERT_TRUE(read.record) << read.error;
  expectSameRun(*read.record, sampleRun());
  // A default-built directory_iterator marks the end, so the distance counts the entries; a
  // leftover temporary file would make it 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

struct Damage {
  const char* from;   // a line of the sample file
  const char* to;     // what it becomes
  const char* error;  // what the refusal says, from its start
};

class RunFileRefused : public ::testing::TestWithParam<Damage> {};

TEST_P(RunFileRefused, NamesTheFileAndTheLine) {
  std::string text = formatRunFile(sampleRun());
  // Only the first match is replaced, so the searched text must not occur earlier than the line
  // meant: "pose 0.2" passes over the first pose, whose x starts with 0.1.
  const std::size_t at = text.find(GetParam().from);
  ASSERT_NE(at, std::string::npos) << GetParam().from;
  text.replace(at, std::string(GetParam().from).size(), GetParam().to);
  const RunFileResult read = parseRunFile(text, "best-City.replay", {"0.1.0", true});
  EXPECT_FALSE(read.record);
  EXPECT_EQ(read.error.rfind(GetParam().error, 0), 0u) << read.error;
}

// The changed seed is one above the largest 64-bit value and must be refused, not wrapped round to
// 0. With the seed line removed there is no line to point at, so that error carries the file name
// alone.
INSTANTIATE_TEST_SUITE_P(
    Lines, RunFileRefused,
    ::testing::Values(
        Damage{"# halfpipe replay v1", "# halfpipe replay v2", "best-City.replay:1: unsupported file version 'v2'"},
        Damage{"# halfpipe replay v1", "# halfpipe input v1", "best-City.replay:1: expected '# halfpipe replay v1'"},
        Damage{"game 0.1.0", "game 0.0.9", "best-City.replay:3: recorded by version 0.0.9; this game is 0.1.0"},
        Damage{"seed 18446744073709551615", "seed 18446744073709551616", "best-City.replay:4: 'seed' needs"},
        Damage{"touch on", "touch maybe", "best-City.replay:8: 'touch' must be"},
        Damage{"rider Dom", "place Beach", "best-City.replay:6: a second 'place' line"},
        Damage{"setting AAA_Superman=int:1", "setting AAA_Superman=1e3", "best-City.replay:11: bad setting"},
        Damage{"result score 4210", "result score lots", "best-City.replay:13: 'result score' needs a number"},
        Damage{"scored 900 1474", "scored 300 1474", "best-City.replay:20: 'scored' frame 300 comes before"},
        Damage{"120 key down W", "120 key down Q9", "best-City.replay:22: unknown key 'Q9'"},
        Damage{"pose 0.2", "pose nan", "best-City.replay:25: 'pose' needs seven finite numbers"},
        Damage{" 1 0 0 0 5\n", " 1 0 0 0 42\n", "best-City.replay:25: 'pose' ends in an unknown trick"},
        Damage{"result tricks 7", "wheelie 7", "best-City.replay:14: unknown line 'wheelie'"},
        Damage{"seed 18446744073709551615\n", "", "best-City.replay: no 'seed' line"}));

}  // namespace
}  // namespace hp
