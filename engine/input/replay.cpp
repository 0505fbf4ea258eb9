#include "engine/input/replay.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace hp {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && (isBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

/// Splits off the next blank-separated word; `rest` keeps what follows, trimmed.
std::string_view nextWord(std::string_view& rest) {
  std::size_t end = 0;
  while (end < rest.size() && !isBlank(rest[end])) ++end;
  std::string_view word = rest.substr(0, end);
  rest = trim(rest.substr(end));
  return word;
}

/// Parses one non-blank, non-comment line; returns an error text or empty.
std::string parseLine(std::string_view line, std::int64_t previousFrame, ReplayEvent& out) {
  std::string_view rest = line;
  const std::string_view frameText = nextWord(rest);
  std::int64_t frame = 0;
  const auto [end, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
  if (ec == std::errc::result_out_of_range) return "frame number '" + std::string(frameText) + "' is too large";
  if (ec != std::errc() || end != frameText.data() + frameText.size() || frame < 0) {
    return "expected a frame number, found '" + std::string(frameText) + "'";
  }
  if (frame < previousFrame) {
    return "frame " + std::to_string(frame) + " comes before frame " + std::to_string(previousFrame) +
           " of an earlier line";
  }
  out = ReplayEvent{};
  out.frame = frame;

  const std::string_view kind = nextWord(rest);
  if (kind == "click") {
    if (rest.empty()) return "'click' needs an object name";
    out.action = ReplayEvent::Action::Click;
    out.objectName = std::string(rest);
    return {};
  }
  if (kind != "key" && kind != "mouse" && kind != "button") {
    return kind.empty() ? "expected an event after the frame number"
                        : "unknown event '" + std::string(kind) + "' (key, mouse, button or click)";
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
  const std::string_view keyText = nextWord(rest);
  if (keyText.empty()) return "'key " + std::string(direction) + "' needs a key name";
  if (!rest.empty()) return "unexpected '" + std::string(rest) + "' after the key name";
  const auto key = parseKeyName(keyText);
  if (!key) return "unknown key '" + std::string(keyText) + "'";
  out.action = down ? ReplayEvent::Action::KeyDown : ReplayEvent::Action::KeyUp;
  out.key = *key;
  return {};
}

/// A "# halfpipe input vN" comment of another version is refused rather than misread.
std::string checkHeaderComment(std::string_view comment) {
  constexpr std::string_view prefix = "# halfpipe input ";
  if (comment.substr(0, prefix.size()) != prefix) return {};
  const std::string_view version = trim(comment.substr(prefix.size()));
  if (version == "v1") return {};
  return "unsupported timeline version '" + std::string(version) + "' (this game reads v1)";
}

}  // namespace

ReplayParseResult parseReplay(std::string_view text, std::string_view sourceName) {
  ReplayParseResult result;
  std::int64_t previousFrame = 0;
  std::size_t lineNumber = 0;
  std::size_t position = 0;
  while (position <= text.size()) {
    std::size_t newline = text.find('\n', position);
    if (newline == std::string_view::npos) newline = text.size();
    const std::string_view line = trim(text.substr(position, newline - position));
    position = newline + 1;
    ++lineNumber;
    if (line.empty()) continue;
    std::string error;
    if (line.front() == '#') {
      error = checkHeaderComment(line);
    } else {
      ReplayEvent event;
      error = parseLine(line, previousFrame, event);
      if (error.empty()) {
        previousFrame = event.frame;
        result.events.push_back(std::move(event));
      }
    }
    if (!error.empty()) {
      result.events.clear();
      result.error = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + error;
      return result;
    }
  }
  return result;
}

ReplayParseResult loadReplayFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    ReplayParseResult result;
    result.error = path.string() + ": cannot open the input timeline";
    return result;
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  if (file.bad()) {
    ReplayParseResult result;
    result.error = path.string() + ": cannot read the input timeline";
    return result;
  }
  return parseReplay(contents.str(), path.string());
}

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
  }
  return line;
}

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
  if (name.empty() || isBlank(name.front()) || isBlank(name.back())) return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

}  // namespace hp
