/*
 * Turns a RunRecord into lines of text and back, and swaps finished files into place on disk.
 * Writing streams through writeRun, whether into a string or a file. Reading hands the timeline
 * parser a callback into RunLines, which fills the record piece by piece and notes which lines it
 * has seen; finish then checks that nothing required is absent, adds the parsed input events and
 * releases the record. Line errors travel as strings, where an empty one means success.
 */
#include "game/replay/run_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/core/debug.h"
#include "engine/prefs/pref_assignment.h"

namespace hp {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Cuts the first word off `rest` and also drops the blanks after it, so `rest` can be used
// directly as the value: "scored 310 250" gives "scored" and leaves "310 250". At the end of the
// text the word is empty.
std::string_view nextWord(std::string_view& rest) {
  while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
  std::size_t end = 0;
  while (end < rest.size() && !isBlank(rest[end])) ++end;
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
  return word;
}

template <typename T>
bool readNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be the number. For "12x" `out` already holds 12 when this returns false,
  // so callers must go by the return value.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  // from_chars also accepts "inf" and "nan", which must not reach a height or a pose.
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

// to_chars without a precision gives the shortest text that reads back as the same float, whatever
// the locale: 4.5 becomes "4.5".
std::string number(float value) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// The tag keeps the stored type: a whole 1 becomes "int:1" and a float 1 becomes "float:1", which
// would otherwise look alike.
std::string settingValue(const PrefsValue& value) {
  if (const auto* whole = std::get_if<std::int32_t>(&value)) return "int:" + std::to_string(*whole);
  if (const auto* decimal = std::get_if<float>(&value)) return "float:" + number(*decimal);
  return "text:" + std::get<std::string>(value);
}

bool writableText(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

/// Writes the run line by line, so a long run never has to be held as text.
void writeRun(std::ostream& out, const RunRecord& record, bool poses) {
  const RunHeader& h = record.header;
  out << kRunFileFirstLine << '\n'
      << "# A recorded run: the header, how it ended, the input frame by frame and the rider's path.\n"
      << "game " << h.gameVersion << '\n'
      << "seed " << h.seed << '\n'
      << "place " << h.place << '\n'
      << "rider " << h.rider << '\n'
      << "scooter " << h.scooter << '\n'
      << "touch " << (h.touch ? "on" : "off") << '\n';
  // Left out when empty, because the reader refuses a 'challenge' line without a name.
  if (!h.challenge.empty()) out << "challenge " << h.challenge << '\n';
  for (const PrefsEntry& setting : h.settings) {
    const std::string value = settingValue(setting.value);
    // A line break would split the setting over two lines, and a '=' in the key would blur where
    // the key ends. Only that setting is dropped; the rest of the run is still written.
    if (!writableText(setting.key) || !writableText(value) || setting.key.find('=') != std::string::npos) {
      Debug::warning("Replay file: the setting \"" + setting.key + "\" cannot be written on one line; left out");
      continue;
    }
    out << "setting " << setting.key << '=' << value << '\n';
  }
  const RunResults& r = record.results;
  out << "result score " << r.score << '\n'
      << "result tricks " << r.tricks << '\n'
      << "result height " << number(r.height) << '\n'
      << "result crash " << r.crashFrame << '\n'
      << "result takeoff " << r.lastTakeoffFrame << '\n'
      << "result frames " << r.frames << '\n';
  for (const ScoreMark& mark : record.scores) out << "scored " << mark.frame << ' ' << mark.score << '\n';
  for (const ReplayEvent& event : record.input) out << formatReplayLine(event) << '\n';
  // Poses come last and missing() does not ask for them, so a file without them still loads.
  if (!poses) return;
  for (const RiderPose& pose : record.poses) {
    out << "pose " << number(pose.position.x) << ' ' << number(pose.position.y) << ' ' << number(pose.position.z) << ' '
        << number(pose.rotation.w) << ' ' << number(pose.rotation.x) << ' ' << number(pose.rotation.y) << ' '
        << number(pose.rotation.z) << ' ' << static_cast<int>(pose.trick) << '\n';
  }
}

/// Takes the lines of a run file that are not input events.
class RunLines {
 public:
  RunLines(RunRecord& record, const RunFileReading& reading) : record_(record), reading_(reading) {}

  // Takes one line and returns what is wrong with it, or an empty string once its value is in the
  // record.
  std::string line(std::string_view text) {
    std::string_view rest = text;
    const std::string word(nextWord(rest));
    // These two kinds repeat through the file, so they are handled before the check for
    // duplicates.
    if (word == "pose") return pose(rest);
    if (word == "scored") return scored(rest);
    // The second word becomes part of the name, so "result score" and "result tricks" count as
    // different lines while a second "result score" is refused.
    const std::string name = word == "result" ? "result " + std::string(nextWord(rest)) : word;
    if (!seen_.insert(name).second && word != "setting") return "a second '" + name + "' line";
    if (word == "setting") return setting(rest);
    if (word == "result") return result(name, rest);
    RunHeader& h = record_.header;
    if (word == "game") {
      if (rest.empty()) return "'game' needs the version that recorded the run";
      if (!reading_.gameVersion.empty() && rest != reading_.gameVersion) {
        return "recorded by version " + std::string(rest) + "; this game is " + reading_.gameVersion +
               ", which rides it differently";
      }
      h.gameVersion = std::string(rest);
      return {};
    }
    // The seed is unsigned, so a minus sign is refused along with anything else that is not purely
    // digits.
    if (word == "seed")
      return readNumber(rest, h.seed) ? "" : "'seed' needs a whole number, found '" + std::string(rest) + "'";
    if (word == "place") return name_(rest, h.place, "place");
    if (word == "rider") return name_(rest, h.rider, "rider");
    if (word == "scooter") return name_(rest, h.scooter, "scooter");
    if (word == "challenge") return name_(rest, h.challenge, "challenge");
    if (word == "touch") {
      if (rest != "on" && rest != "off") return "'touch' must be 'on' or 'off'";
      h.touch = rest == "on";
      return {};
    }
    return "unknown line '" + word + "'";
  }

  /// What a complete file must have said; empty when it did.
  std::string missing() const {
    // Other lines may be absent and leave the record's defaults, such as a crash frame of -1. The
    // names must match what line() puts in seen_, hence "result score" with both words.
    for (const char* required : {"game", "seed", "place", "rider", "scooter", "result score"}) {
      if (!seen_.count(required)) return std::string("no '") + required + "' line";
    }
    return {};
  }

 private:
  static std::string name_(std::string_view rest, std::string& out, const char* what) {
    if (rest.empty()) return std::string("'") + what + "' needs a name";
    out = std::string(rest);
    return {};
  }

  std::string setting(std::string_view rest) {
    const ParsedPrefAssignment parsed = parsePrefAssignment(rest);
    if (!parsed.assignment) return "bad setting: " + parsed.error;
    record_.header.settings.push_back({parsed.assignment->key, parsed.assignment->value});
    return {};
  }

  // Each number must fit its field: a score of 3000000000 overflows 32 bits and is refused. Crash
  // and takeoff accept -1, which the record uses for "none", but the frame count may not be
  // negative.
  std::string result(const std::string& name, std::string_view rest) {
    RunResults& r = record_.results;
    bool ok = false;
    if (name == "result score")
      ok = readNumber(rest, r.score);
    else if (name == "result tricks")
      ok = readNumber(rest, r.tricks);
    else if (name == "result height")
      ok = readNumber(rest, r.height);
    else if (name == "result crash")
      ok = readNumber(rest, r.crashFrame);
    else if (name == "result takeoff")
      ok = readNumber(rest, r.lastTakeoffFrame);
    else if (name == "result frames")
      ok = readNumber(rest, r.frames) && r.frames >= 0;
    else
      return "unknown line '" + name + "'";
    return ok ? "" : "'" + name + "' needs a number, found '" + std::string(rest) + "'";
  }

  std::string scored(std::string_view rest) {
    ScoreMark mark;
    // The order of these tests matters: nextWord takes the frame off `rest`, which leaves just the
    // score for the second read.
    if (!readNumber(nextWord(rest), mark.frame) || !readNumber(rest, mark.score) || mark.frame < 0) {
      return "'scored' needs a frame and a score";
    }
    // RunRecord::scoreAt does a binary search, so marks must stay sorted by frame. Equal frames
    // are allowed, and the later mark then wins.
    if (!record_.scores.empty() && mark.frame < record_.scores.back().frame) {
      return "'scored' frame " + std::to_string(mark.frame) + " comes before an earlier one";
    }
    record_.scores.push_back(mark);
    return {};
  }

  std::string pose(std::string_view rest) {
    std::array<float, 7> v{};
    for (float& value : v) {
      if (!readNumber(nextWord(rest), value)) return "'pose' needs seven finite numbers and a trick";
    }
    int trick = -1;
    // NONE is accepted explicitly, and any other number must be found by findTrick before it is
    // cast to a Trick.
    if (!readNumber(rest, trick) || (trick != static_cast<int>(Trick::NONE) && !findTrick(static_cast<Trick>(trick)))) {
      return "'pose' ends in an unknown trick '" + std::string(rest) + "'";
    }
    // Tested only after the checks above, so a malformed pose refuses the file even when the
    // caller does not want poses.
    if (!reading_.poses) return {};
    RiderPose pose;
    pose.position = Vec3(v[0], v[1], v[2]);
    pose.rotation = Quat(v[3], v[4], v[5], v[6]);
    pose.trick = static_cast<Trick>(trick);
    record_.poses.push_back(pose);
    return {};
  }

  // This and reading_ refer to objects the caller owns, which must outlive this one.
  RunRecord& record_;
  const RunFileReading& reading_;
  std::set<std::string> seen_;
};

// Moves the record out only when parsing succeeded and no required line is absent; on failure the
// result carries just the error. An absent line has no line number to report, so that message
// names only the source.
RunFileResult finish(ReplayParseResult parsed, RunRecord& record, const RunLines& lines, std::string_view sourceName) {
  RunFileResult out;
  if (!parsed.ok()) {
    out.error = parsed.error;
    return out;
  }
  if (std::string what = lines.missing(); !what.empty()) {
    out.error = std::string(sourceName) + ": " + what;
    return out;
  }
  record.input = std::move(parsed.events);
  out.record = std::move(record);
  return out;
}

}  // namespace

bool looksLikeRunFile(const std::filesystem::path& path) {
  // Only a plain file is looked into, without waiting on a FIFO; the reader refuses the rest.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  char start[32] = {};
  ssize_t got = 0;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) got = ::read(fd, start, sizeof start);
  ::close(fd);
  // A failed read gives -1 and counts as empty, as does anything that is not a regular file.
  std::string_view text(start, got > 0 ? std::size_t(got) : 0);
  // Skips a UTF-8 byte order mark; its 3 bytes and the 17 compared below fit in the 32 read.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // Compares the first line only up to its version, so a file of another format version is still
  // recognised as a run.
  return text.substr(0, 17) == "# halfpipe replay";
}

RunFileResult parseRunFile(std::string_view text, std::string_view sourceName, const RunFileReading& reading) {
  RunRecord record;
  RunLines lines(record, reading);
  TimelineFormat format{kRunFileFirstLine, [&lines](std::string_view line) { return lines.line(line); }};
  // The parser runs while the arguments are evaluated, so `record` and `lines` are already filled
  // when the body of finish starts.
  return finish(parseReplay(text, sourceName, format), record, lines, sourceName);
}

RunFileResult loadRunFile(const std::filesystem::path& path, const RunFileReading& reading) {
  RunRecord record;
  RunLines lines(record, reading);
  TimelineFormat format{kRunFileFirstLine, [&lines](std::string_view line) { return lines.line(line); }};
  return finish(loadReplayFile(path, format), record, lines, path.string());
}

std::string formatRunFile(const RunRecord& record, bool poses) {
  std::ostringstream out;
  writeRun(out, record, poses);
  return out.str();
}

bool writeRunFile(const std::filesystem::path& path, const RunRecord& record, bool poses) {
  // Being in the same folder keeps the rename within one file system. A leftover from an
  // interrupted write is truncated and reused.
  std::filesystem::path temporary = path;
  temporary += ".writing";
  {
    std::ofstream out(temporary, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out) {
      Debug::error("Replay not kept: cannot create " + temporary.string());
      return false;
    }
    writeRun(out, record, poses);
    // Flushing first brings out errors such as a full disk, which buffered output could otherwise
    // hide from the check below.
    out.flush();
    if (!out) {
      Debug::error("Replay not kept: writing " + temporary.string() + " failed");
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  // On the disk before it takes the old file's place.
  if (const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  std::error_code error;
  // On POSIX this replaces an existing file in one step, so a reader finds either the old run or
  // the new one. If it fails, the old file stays and the temporary one is removed.
  std::filesystem::rename(temporary, path, error);
  if (error) {
    Debug::error("Replay not kept: cannot move " + temporary.string() + " to " + path.string() + " (" +
                 error.message() + ")");
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace hp
