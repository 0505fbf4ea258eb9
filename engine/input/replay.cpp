/*
 * Reads and writes input timelines, text with one event a line: a frame number, then what
 * happened. parseReplay and loadReplayFile cut their input into lines and feed them to a
 * TimelineReader, which tracks the line number, the frame order and the first refusal, while
 * parseLine knows the grammar of an event. A refused line discards the events read before it, so
 * the caller gets a whole timeline or an error. formatReplayLine writes the same grammar, and
 * isReplayableObjectName tells which names survive being written and read back.
 */
#include "engine/input/replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace hp {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Carriage returns go too, so lines that end in CR LF read like those that end in LF.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (isBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

/// Splits off the next blank-separated word; `rest` keeps what follows, trimmed.
std::string_view nextWord(std::string_view& rest) {
  // Expects no leading blanks, which would yield an empty word; the reader trims the line and each
  // call trims what it leaves. "12 key down W" gives "12" and leaves "key down W".
  std::size_t end = 0;
  while (end < rest.size() && !isBlank(rest[end])) ++end;
  std::string_view word = rest.substr(0, end);
  rest = trim(rest.substr(end));
  return word;
}

/// "answer N" or "dismiss" after "dialog".
std::string parseDialog(std::string_view rest, ReplayEvent& out) {
  const std::string_view verb = nextWord(rest);
  if (verb == "dismiss") {
    if (!rest.empty()) return "unexpected '" + std::string(rest) + "' after 'dialog dismiss'";
    out.action = ReplayEvent::Action::DialogDismiss;
    return {};
  }
  if (verb != "answer")
    return "'dialog' must be followed by 'answer N' or 'dismiss', found '" + std::string(verb) + "'";
  const std::string_view number = nextWord(rest);
  int index = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
  // from_chars stops at the first character that does not fit, so "2x" parses as 2 and is caught
  // because end falls short of the text. It also takes a minus sign, so "-1" needs the check on
  // the value.
  if (number.empty() || ec != std::errc() || end != number.data() + number.size() || index < 0) {
    return "'dialog answer' needs a button number (0 for the first), found '" + std::string(number) + "'";
  }
  if (!rest.empty()) return "unexpected '" + std::string(rest) + "' after the button number";
  out.action = ReplayEvent::Action::DialogAnswer;
  out.dialogButton = index;
  return {};
}

/// Parses one non-blank, non-comment line; returns an error text or empty.
std::string parseLine(std::string_view line, std::int64_t previousFrame, ReplayEvent& out) {
  // Works from left to right, each nextWord shortening rest, and whatever is left over at the end
  // of a fixed form is an error.
  std::string_view rest = line;
  const std::string_view frameText = nextWord(rest);
  std::int64_t frame = 0;
  const auto [end, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
  // Told apart from other failures so that a number with too many digits is not reported as no
  // number at all.
  if (ec == std::errc::result_out_of_range) return "frame number '" + std::string(frameText) + "' is too large";
  if (ec != std::errc() || end != frameText.data() + frameText.size() || frame < 0) {
    return "expected a frame number, found '" + std::string(frameText) + "'";
  }
  // Equal frame numbers pass, since one frame may hold several events, which keep the order of
  // their lines.
  if (frame < previousFrame) {
    return "frame " + std::to_string(frame) + " comes before frame " + std::to_string(previousFrame) +
           " of an earlier line";
  }
  // Clears out first, so the fields an action does not use hold their defaults.
  out = ReplayEvent{};
  out.frame = frame;

  const std::string_view kind = nextWord(rest);
  if (kind == "control") {
    const std::string_view name = nextWord(rest);
    if (name.empty()) return "'control' needs a setting's name";
    if (rest.empty()) return "'control " + std::string(name) + "' needs a value";
    out.action = ReplayEvent::Action::Control;
    out.objectName = std::string(name);
    // The value is the whole rest of the line and may contain blanks.
    out.value = std::string(rest);
    return {};
  }
  if (kind == "click") {
    if (rest.empty()) return "'click' needs an object name";
    out.action = ReplayEvent::Action::Click;
    // The name runs to the end of the line, so "5 click Play Again" means the object "Play Again".
    out.objectName = std::string(rest);
    return {};
  }
  if (kind == "dialog") return parseDialog(rest, out);
  if (kind == "pointer") {
    const std::string_view where = nextWord(rest);
    if ((where != "over" && where != "off") || rest != "ui") {
      return "'pointer' must be followed by 'over ui' or 'off ui'";
    }
    out.action = where == "over" ? ReplayEvent::Action::PointerOverUi : ReplayEvent::Action::PointerOffUi;
    return {};
  }
  // Checked before the direction is read, so an unknown word is reported itself rather than as
  // lacking "down" or "up". The four kinds that pass share that direction.
  if (kind != "key" && kind != "mouse" && kind != "button" && kind != "pad") {
    return kind.empty() ? "expected an event after the frame number"
                        : "unknown event '" + std::string(kind) +
                              "' (key, mouse, button, pad, click, dialog, control or pointer)";
  }
  const std::string_view direction = nextWord(rest);
  if (direction != "down" && direction != "up") {
    return "'" + std::string(kind) + "' must be followed by 'down' or 'up', found '" + std::string(direction) + "'";
  }
  const bool down = direction == "down";
  if (kind == "mouse") {
    if (!rest.empty()) return "unexpected '" + std::string(rest) + "' after 'mouse " + std::string(direction) + "'";
    out.action = down ? ReplayEvent::Action::MouseDown : ReplayEvent::Action::MouseUp;
    return {};
  }
  if (kind == "button") {
    if (rest.empty()) return "'button " + std::string(direction) + "' needs an object name";
    out.action = down ? ReplayEvent::Action::ButtonDown : ReplayEvent::Action::ButtonUp;
    out.objectName = std::string(rest);
    return {};
  }
  if (kind == "pad") {
    const std::string_view buttonText = nextWord(rest);
    if (buttonText.empty()) return "'pad " + std::string(direction) + "' needs a pad button name";
    if (!rest.empty()) return "unexpected '" + std::string(rest) + "' after the pad button name";
    const auto button = parsePadButtonName(buttonText);
    if (!button) return "unknown pad button '" + std::string(buttonText) + "'";
    out.action = down ? ReplayEvent::Action::PadDown : ReplayEvent::Action::PadUp;
    out.pad = *button;
    return {};
  }
  // Only "key" gets this far; the other kinds have returned above.
  const std::string_view keyText = nextWord(rest);
  if (keyText.empty()) return "'key " + std::string(direction) + "' needs a key name";
  if (!rest.empty()) return "unexpected '" + std::string(rest) + "' after the key name";
  const auto key = parseKeyName(keyText);
  if (!key) return "unknown key '" + std::string(keyText) + "'";
  out.action = down ? ReplayEvent::Action::KeyDown : ReplayEvent::Action::KeyUp;
  out.key = *key;
  return {};
}

/// A "# <name> vN" line of the format's name and another version is refused rather than misread;
/// `expected` is the whole line this game writes ("# halfpipe input v1").
std::string checkVersionLine(std::string_view line, std::string_view expected, std::string_view what) {
  // Splits the expected line after its last space: "# halfpipe input v1" gives the prefix "#
  // halfpipe input " and the version "v1". A line "# halfpipe input v2" shares the prefix and is
  // refused, while "# my notes" does not and counts as a plain comment.
  const std::size_t space = expected.rfind(' ');
  const std::string_view prefix = expected.substr(0, space + 1);
  if (line.substr(0, prefix.size()) != prefix) return {};
  const std::string_view version = trim(line.substr(prefix.size()));
  const std::string_view ours = expected.substr(space + 1);
  if (version == ours) return {};
  return "unsupported " + std::string(what) + " version '" + std::string(version) + "' (this game reads " +
         std::string(ours) + ")";
}

// Needs non-empty text, because front() on an empty view is undefined. Signs count as the start of
// an event so that "-3 key down A" gets the error about frame numbers instead of going to
// otherLine.
bool startsAnEvent(std::string_view text) {
  const char c = text.front();
  return (c >= '0' && c <= '9') || c == '-' || c == '+';
}

// Bytes of a bad line as the error shows them: printable ASCII as it is, the rest as \xNN, so a
// message never carries raw control or stray UTF-8 bytes to the terminal.
std::string printable(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 127 as well.
    // Byte 0xE9 has the halves 14 and 9 and is shown as \xE9.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out += "\\x";
      out += hex[byte >> 4];
      out += hex[byte & 0xf];
    }
  }
  return out;
}

// The UTF-8 encoding of the mark some editors put at the start of a text file; left in place it
// would spoil the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Takes a timeline a line at a time, so a file never has to be held whole.
class TimelineReader {
 public:
  // Keeps a view of the name and a reference to the format, not copies, so both must outlive the
  // reader.
  TimelineReader(std::string_view sourceName, const TimelineFormat& format)
      : sourceName_(sourceName), format_(format) {}

  /// False once a line was refused (the result then holds the error and no events).
  bool line(std::string_view raw) {
    // Blank and comment lines count too, so the number in an error matches what a text editor
    // shows.
    ++lineNumber_;
    if (lineNumber_ == 1 && raw.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      raw.remove_prefix(kByteOrderMark.size());
    }
    // Measured before trimming, so a line padded with blanks is held to the same limit.
    if (raw.size() > kMaxReplayLineBytes) {
      return fail("the line is longer than " + std::to_string(kMaxReplayLineBytes) + " bytes");
    }
    const std::string_view text = trim(raw);
    if (text.empty()) return true;
    std::string error;
    // When the format asks for a first line, the first line that is not blank must be exactly
    // that, and it is tested here before the rule for comments can let it through.
    if (!format_.firstLine.empty() && !sawFirstLine_) {
      sawFirstLine_ = true;
      if (text == format_.firstLine) return true;
      // A line with the right name but another version gets an error about the version; other text
      // gets the general one below.
      error = checkVersionLine(text, format_.firstLine, "file");
      if (error.empty()) {
        error =
            "expected '" + std::string(format_.firstLine) + "' as the first line, found '" + std::string(text) + "'";
      }
    } else if (text.front() == '#') {
      // Without a required first line, a version comment may stand anywhere and is checked
      // wherever it appears. With one, the version is already settled and comments are skipped
      // unread.
      if (format_.firstLine.empty()) error = checkVersionLine(text, kReplayHeader, "timeline");
    } else if (format_.otherLine && !startsAnEvent(text)) {
      error = format_.otherLine(text);
    } else {
      ReplayEvent event;
      error = parseLine(text, previousFrame_, event);
      if (error.empty()) {
        // Moves on only after a line was accepted, and is what the next line's frame is compared
        // with.
        previousFrame_ = event.frame;
        result_.events.push_back(std::move(event));
      }
    }
    // The error may quote the line, so it is made printable here, in one place for the errors of
    // parseLine, checkVersionLine and otherLine alike. fail returns false, which makes the whole
    // expression false.
    return error.empty() || fail(printable(error));
  }

  /// Refuses the whole timeline for a reason that is not one line's.
  ReplayParseResult refuse(const std::string& why) {
    // Events already read are dropped, so an error never comes with half a timeline. The result is
    // moved out, which ends the use of this reader.
    result_.events.clear();
    result_.error = std::string(sourceName_) + ": " + why;
    return std::move(result_);
  }

  ReplayParseResult finish() {
    // The ok() test keeps an earlier error: an overlong first line is refused before sawFirstLine_
    // is set, and its own message must not be replaced by "empty".
    if (!format_.firstLine.empty() && !sawFirstLine_ && result_.ok()) {
      return refuse("empty; expected '" + std::string(format_.firstLine) + "' as the first line");
    }
    return std::move(result_);
  }

 private:
  bool fail(const std::string& error) {
    result_.events.clear();
    result_.error = std::string(sourceName_) + ":" + std::to_string(lineNumber_) + ": " + error;
    return false;
  }

  std::string_view sourceName_;
  const TimelineFormat& format_;
  bool sawFirstLine_ = false;
  ReplayParseResult result_;
  std::int64_t previousFrame_ = 0;
  std::size_t lineNumber_ = 0;
};

std::string whatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// Whole mebibytes, rounded down: 5000000 bytes read "4 MiB".
std::string sizeText(std::uintmax_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MiB"; }

// Closes the descriptor on every way out of loadReplayFile, which has many early returns. Copying
// is ruled out because two owners would close the same descriptor twice.
class FileCloser {
 public:
  explicit FileCloser(int fd) : fd_(fd) {}
  ~FileCloser() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  int fd_;
};

}  // namespace

ReplayParseResult parseReplay(std::string_view text, std::string_view sourceName, const TimelineFormat& format) {
  TimelineReader reader(sourceName, format);
  std::size_t position = 0;
  // The comparison includes the end, so text that ends in a newline yields one more empty line,
  // which the reader skips as blank. Empty text also yields one line.
  while (position <= text.size()) {
    std::size_t newline = text.find('\n', position);
    if (newline == std::string_view::npos) newline = text.size();
    if (!reader.line(text.substr(position, newline - position))) break;
    position = newline + 1;
  }
  return reader.finish();
}

ReplayParseResult loadReplayFile(const std::filesystem::path& path, const TimelineFormat& format) {
  // Kept in a variable of its own because the reader holds a view of it until the function
  // returns.
  const std::string name = path.string();
  TimelineReader reader(name, format);
  // O_NONBLOCK: opening a FIFO must not wait for a writer before it can be refused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return reader.refuse("cannot open the input timeline (" + std::string(std::strerror(errno)) + ")");
  const FileCloser closer(fd);
  struct stat info {};
  // Asks about the open descriptor, not the path, so the answer concerns the very file that is
  // read below even if the path changes meanwhile.
  if (::fstat(fd, &info) != 0) return reader.refuse("cannot read the input timeline");
  if (!S_ISREG(info.st_mode)) return reader.refuse("the input timeline is " + whatItIs(info.st_mode) + ", not a file");
  const auto tooLarge = [&](const std::string& size) {
    return reader.refuse("the input timeline is " + size + ", more than the " + sizeText(kMaxReplayBytes) +
                         " a timeline may hold; not playing it");
  };
  // Refuses by the reported size before a single block is read.
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxReplayBytes) {
    return tooLarge(sizeText(static_cast<std::uintmax_t>(info.st_size)));
  }

  std::string pending;  // the part of a line read so far
  std::vector<char> block(64 * 1024);
  std::uintmax_t total = 0;
  for (;;) {
    const ssize_t got = ::read(fd, block.data(), block.size());
    // A signal arrived before there was data; reading again loses nothing.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return reader.refuse("cannot read the input timeline (" + std::string(std::strerror(errno)) + ")");
    if (got == 0) break;
    total += static_cast<std::uintmax_t>(got);
    // The file may have grown since it was measured.
    if (total > kMaxReplayBytes) return tooLarge("still growing");
    std::string_view chunk(block.data(), static_cast<std::size_t>(got));
    // Hands over each complete line in the block. A line cut by the block's end waits in pending:
    // "12 key do" from one block and "wn A" from the next are joined before the reader sees them.
    for (std::size_t newline; (newline = chunk.find('\n')) != std::string_view::npos;) {
      pending.append(chunk.substr(0, newline));
      if (!reader.line(pending)) return reader.finish();
      pending.clear();
      chunk.remove_prefix(newline + 1);
    }
    pending.append(chunk);
    // A line that long is refused anyway; no need to keep collecting it.
    if (pending.size() > kMaxReplayLineBytes && !reader.line(pending)) return reader.finish();
  }
  // The last line may have no newline. After a final newline pending is empty and passes as blank.
  // The returned flag can be ignored, since finish hands back the error a refusal stored.
  reader.line(pending);
  return reader.finish();
}

// The counterpart of parseLine: each form written here must stay readable there, so a change to
// one needs the same change in the other. Names and values are written as they are, so callers
// check them beforehand, as InputRecorder does with isReplayableObjectName.
std::string formatReplayLine(const ReplayEvent& event) {
  std::string line = std::to_string(event.frame) + " ";
  switch (event.action) {
    case ReplayEvent::Action::KeyDown: return line + "key down " + std::string(keyName(event.key));
    case ReplayEvent::Action::KeyUp: return line + "key up " + std::string(keyName(event.key));
    case ReplayEvent::Action::MouseDown: return line + "mouse down";
    case ReplayEvent::Action::MouseUp: return line + "mouse up";
    case ReplayEvent::Action::ButtonDown: return line + "button down " + event.objectName;
    case ReplayEvent::Action::ButtonUp: return line + "button up " + event.objectName;
    case ReplayEvent::Action::Click: return line + "click " + event.objectName;
    case ReplayEvent::Action::DialogAnswer: return line + "dialog answer " + std::to_string(event.dialogButton);
    case ReplayEvent::Action::DialogDismiss: return line + "dialog dismiss";
    case ReplayEvent::Action::PadDown: return line + "pad down " + std::string(padButtonName(event.pad));
    case ReplayEvent::Action::PadUp: return line + "pad up " + std::string(padButtonName(event.pad));
    case ReplayEvent::Action::Control: return line + "control " + event.objectName + " " + event.value;
    case ReplayEvent::Action::PointerOverUi: return line + "pointer over ui";
    case ReplayEvent::Action::PointerOffUi: return line + "pointer off ui";
  }
  return line;
}

// Builds the same text that a recording to a file writes step by step: the header, then one line
// an event, each closed by a newline.
std::string formatReplay(const std::vector<ReplayEvent>& events) {
  std::string text(kReplayHeader);
  text += '\n';
  for (const ReplayEvent& event : events) {
    text += formatReplayLine(event);
    text += '\n';
  }
  return text;
}

bool isReplayableObjectName(std::string_view name) {
  // Blanks at either end would be lost to trim when the line is read, and the object would come
  // back under another name. Blanks inside are kept.
  if (name.empty() || isBlank(name.front()) || isBlank(name.back())) return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    // Control characters are refused because a newline would cut the line in two. The cast keeps
    // bytes above 127 from counting as negative, so UTF-8 names pass.
    if (u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

}  // namespace hp
