/*
 * Checks the text form of an input timeline in both directions: parseReplay turns lines into
 * ReplayEvent values, formatReplay writes such values out as text, and loadReplayFile applies the
 * same parsing to a file on disk. A refused timeline yields no events, and its error starts with
 * the given file name, followed by the line number where a line is to blame. Expectations are
 * event lists and literal message fragments, so rewording an error breaks tests here. One test
 * passes a TimelineFormat, which replaces the expected first line and handles lines that are not
 * input events.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/input/replay.h"
#include "tests/support/scratch_dir.h"

namespace hp {
namespace {

using Action = ReplayEvent::Action;

TEST(ReplayParse, ReadsEveryKindOfLine) {
  // The spacing is deliberately uneven: a CRLF ending, a tab, repeated blanks, an indented comment
  // and a last line without a newline must not change the result. An object name runs to the end
  // of its line, so "Menu Start Button" stays one name with its spaces.
  const auto result = parseReplay(
      "# halfpipe input v1\n"
      "120 key down W\n"
      "150 key up W\r\n"
      "\n"
      "   # a note in between\n"
      "200 mouse down\n"
      "230\tmouse   up\n"
      "300 button down SUPERMAN\n"
      "330 button up SUPERMAN\n"
      "400 click Menu Start Button\n"
      "400 key down UpArrow\n"
      "460 dialog answer 1\n"
      "520 dialog   dismiss",
      "run.txt");
  ASSERT_TRUE(result.ok()) << result.error;
  // Fields that an event does not use keep their neutral value: no key for mouse and UI events, an
  // empty name for keys. The fifth value is the dialog button and is left to its default
  // elsewhere. Two events share frame 400, so equal frame numbers are accepted and stay in text
  // order.
  const std::vector<ReplayEvent> expected = {
      {120, Action::KeyDown, KeyCode::W, ""},
      {150, Action::KeyUp, KeyCode::W, ""},
      {200, Action::MouseDown, KeyCode::None, ""},
      {230, Action::MouseUp, KeyCode::None, ""},
      {300, Action::ButtonDown, KeyCode::None, "SUPERMAN"},
      {330, Action::ButtonUp, KeyCode::None, "SUPERMAN"},
      {400, Action::Click, KeyCode::None, "Menu Start Button"},
      {400, Action::KeyDown, KeyCode::UpArrow, ""},
      {460, Action::DialogAnswer, KeyCode::None, "", 1},
      {520, Action::DialogDismiss, KeyCode::None, ""},
  };
  EXPECT_EQ(result.events, expected);
}

TEST(ReplayParse, EmptyAndCommentOnlyTimelinesHoldNoEvents) {
  // The first two texts have no header line, yet they parse: with the default format the header is
  // optional.
  for (const char* text : {"", "\n\n", "# halfpipe input v1\n# nothing yet\n"}) {
    const auto result = parseReplay(text, "empty.txt");
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.events.empty());
  }
}

// One bad line, without its newline, and a fragment that the resulting error must contain.
struct MalformedCase {
  const char* badLine;
  const char* expectedReason;
};

class ReplayParseMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(ReplayParseMalformed, NamesTheFileAndLineAndKeepsNoEvents) {
  const std::string text =
      std::string("# halfpipe input v1\n10 key down W\n\n") + GetParam().badLine + "\n40 key up W\n";
  const auto result = parseReplay(text, "replays/jump.txt");
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.events.empty()) << "a malformed timeline plays nothing";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(result.error.rfind("replays/jump.txt:4: ", 0), 0u) << result.error;
  EXPECT_NE(result.error.find(GetParam().expectedReason), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayParseMalformed,
    ::testing::Values(
        MalformedCase{"20 key down Q1", "unknown key 'Q1'"}, MalformedCase{"x20 key down W", "expected a frame number"},
        MalformedCase{"-5 key down W", "expected a frame number"},
        MalformedCase{"20.5 mouse down", "expected a frame number"},
        MalformedCase{"99999999999999999999 mouse down", "too large"}, MalformedCase{"20", "expected an event"},
        MalformedCase{"20 jump", "unknown event 'jump'"}, MalformedCase{"20 key press W", "'down' or 'up'"},
        MalformedCase{"20 key down", "needs a key name"}, MalformedCase{"20 key down W S", "unexpected 'S'"},
        MalformedCase{"20 mouse down 1", "unexpected '1'"}, MalformedCase{"20 button up", "needs an object name"},
        MalformedCase{"20 click", "needs an object name"}, MalformedCase{"5 key up W", "comes before frame 10"},
        MalformedCase{"# halfpipe input v2", "unsupported timeline version"},
        // A byte-order mark is skipped only at the very start; raw bytes show escaped.
        MalformedCase{"\xEF\xBB\xBF"
                      "20 key down W",
                      "found '\\xEF\\xBB\\xBF20'"},
        MalformedCase{"20 key down \x1b[2J\xC3\xA9", "unknown key '\\x1B[2J\\xC3\\xA9'"},
        MalformedCase{"20 dialog", "'answer N' or 'dismiss'"},
        MalformedCase{"20 dialog answer", "needs a button number"},
        MalformedCase{"20 dialog answer -1", "needs a button number"},
        MalformedCase{"20 dialog answer OK", "needs a button number"},
        MalformedCase{"20 dialog answer 1 2", "unexpected '2'"}, MalformedCase{"20 dialog dismiss now", "unexpected"},
        MalformedCase{"20 pointer over", "'over ui' or 'off ui'"},
        MalformedCase{"20 pointer under ui", "'over ui' or 'off ui'"}));

TEST(ReplayParse, FormattedTimelineReadsBackTheSameEvents) {
  // Covers the action kinds with their extra data, among them two events on frame 0, whose order
  // must survive, and a name with blanks and parentheses that has to come back unquoted and whole.
  const std::vector<ReplayEvent> events = {
      {0, Action::KeyDown, KeyCode::F12, ""},
      {0, Action::MouseDown, KeyCode::None, ""},
      {7, Action::ButtonDown, KeyCode::None, "NO_HANDER"},
      {9, Action::Click, KeyCode::None, "Play Button (1)"},
      {12, Action::KeyUp, KeyCode::Alpha3, ""},
      {15, Action::MouseUp, KeyCode::None, ""},
      {16, Action::DialogAnswer, KeyCode::None, "", 2},
      {17, Action::DialogDismiss, KeyCode::None, ""},
      {18, Action::PointerOverUi, KeyCode::None, ""},
      {19, Action::PointerOffUi, KeyCode::None, ""},
  };
  const std::string text = formatReplay(events);
  EXPECT_EQ(text.rfind("# halfpipe input v1\n", 0), 0u);
  const auto parsed = parseReplay(text, "roundtrip");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.events, events);
}

// A format built on the timeline (a recorded run) names its first line and reads its own lines.
TEST(ReplayParse, AFormatOnTheTimelineHasItsFirstLineAndItsOwnLines) {
  std::vector<std::string> taken;
  // The callback gets the lines that are neither comments nor input events. An empty return
  // accepts the line; other text becomes the error, which the parser prefixes with file and line.
  // The lambda holds a reference to taken, so taken must outlive format, and it copies the view
  // into a string of its own.
  const TimelineFormat format{"# demo run v3", [&taken](std::string_view line) -> std::string {
                                if (line.rfind("bad", 0) == 0) return "a bad line";
                                taken.emplace_back(line);
                                return {};
                              }};
  const auto result =
      parseReplay("# demo run v3\nplace City\n# a note\n4 key down W\nscore 120\n9 key up W\n", "run.replay", format);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(taken, (std::vector<std::string>{"place City", "score 120"}));
  EXPECT_EQ(result.events.size(), 2u);

  struct Refused {
    const char* text;
    const char* error;
  };
  // The first line decides which message appears: the same title with another version is reported
  // as a version, anything else as a missing first line. Text with just blank lines has no line to
  // blame, so that error carries no number.
  for (const Refused& refused : {
           Refused{"# demo run v2\n4 key down W\n", "run.replay:1: unsupported file version 'v2' (this game reads v3)"},
           Refused{"# halfpipe input v1\n4 key down W\n", "run.replay:1: expected '# demo run v3' as the first line"},
           Refused{"4 key down W\n", "run.replay:1: expected '# demo run v3' as the first line"},
           Refused{"\n\n", "run.replay: empty; expected '# demo run v3'"},
           Refused{"# demo run v3\n4 key down W\nbad one\n", "run.replay:3: a bad line"},
       }) {
    const auto refusal = parseReplay(refused.text, "run.replay", format);
    EXPECT_FALSE(refusal.ok()) << refused.text;
    EXPECT_TRUE(refusal.events.empty());
    EXPECT_EQ(refusal.error.rfind(refused.error, 0), 0u) << refusal.error;
  }
}

TEST(ReplayParse, ALeadingByteOrderMarkIsSkipped) {
  const auto result = parseReplay("\xEF\xBB\xBF# halfpipe input v1\n5 key down W\n", "bom.txt");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.events, (std::vector<ReplayEvent>{{5, Action::KeyDown, KeyCode::W, ""}}));
  // Here the mark stands directly before an event, so skipping it must not depend on a header
  // following. The literal is split to keep the 7 out of the hex escape.
  const auto bare = parseReplay(
      "\xEF\xBB\xBF"
      "7 mouse down",
      "bom.txt");
  ASSERT_TRUE(bare.ok()) << bare.error;
  EXPECT_EQ(bare.events.size(), 1u);
}

TEST(ReplayParse, AFileReadsLikeItsTextAcrossBlocksAndWithAMark) {
  test::ScratchDir dir;
  // Lines that straddle the reader's blocks, and no newline at the end.
  std::string text = "\xEF\xBB\xBF# halfpipe input v1\r\n";
  // Builds 20000 events, roughly 690 KB of text and well under the size limit. With the last line
  // that makes 20001 events, so one line lost or split at a block boundary changes the count.
  for (int frame = 0; frame < 20000; ++frame) text += std::to_string(frame) + " button down Some Button Name\n";
  text += "20000 key up W";
  test::writeBytes(dir / "long.txt", text);
  const auto fromFile = loadReplayFile(dir / "long.txt");
  ASSERT_TRUE(fromFile.ok()) << fromFile.error;
  EXPECT_EQ(fromFile.events.size(), 20001u);
  EXPECT_EQ(fromFile.events, parseReplay(text, "long.txt").events);
}

// Only a plain file of a sane size is read: /dev/zero would be read until memory ran out, a
// folder or a FIFO would play nothing without a word, or hang.
TEST(ReplayParse, RefusesWhatIsNoPlainFileOrTooLarge) {
  test::ScratchDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  {
    // resize_file needs an existing file, so an empty one is created first. It then grows to one
    // byte past the limit, the smallest size that must be refused.
    std::ofstream(dir / "huge.txt");
    std::filesystem::resize_file(dir / "huge.txt", kMaxReplayBytes + 1);  // sparse: costs no disk
  }
  // The prefix adds 8 bytes to a name that already fills the line limit, so the line is too long
  // although the file itself is small.
  test::writeBytes(dir / "long-line.txt", "1 click " + std::string(kMaxReplayLineBytes, 'x'));
  struct Case {
    std::filesystem::path file;
    const char* reason;
  };
  const Case cases[] = {
      {dir.path(), "is a folder"},
      {dir / "fifo", "is a FIFO"},
      {"/dev/zero", "is a device"},
      {dir / "huge.txt", "more than the 16 MiB a timeline may hold"},
      {dir / "long-line.txt", ":1: the line is longer than 4096 bytes"},
  };
  for (const Case& c : cases) {
    const auto result = loadReplayFile(c.file);
    EXPECT_FALSE(result.ok()) << c.file;
    EXPECT_TRUE(result.events.empty());
    EXPECT_EQ(result.error.rfind(c.file.string(), 0), 0u) << result.error;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
  }
}

TEST(ReplayParse, MissingFileIsAnErrorNamingIt) {
  // The name is fixed, so a leftover from elsewhere is removed first; removing a file that does
  // not exist is no error.
  const auto path = std::filesystem::temp_directory_path() / "halfpipe-no-such-timeline.txt";
  std::filesystem::remove(path);
  const auto result = loadReplayFile(path);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error.find(path.string()), std::string::npos);
}

}  // namespace
}  // namespace hp
