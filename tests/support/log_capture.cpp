/*
 * Registers a Debug sink for the object's lifetime and answers queries by scanning the lines it
 * stored.
 */
#include "tests/support/log_capture.h"

namespace hp::test {

LogCapture::LogCapture() {
  sink_ = Debug::addSink([this](LogLevel level, std::string_view text) {
    // The view is copied into a string, so the line outlives the log call.
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { Debug::removeSink(sink_); }

int LogCapture::count(std::string_view fragment) const {
  int n = 0;
  // Counts lines, not occurrences: two matches in one line add one.
  for (const auto& l : lines_) n += l.text.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

int LogCapture::count(LogLevel level, std::string_view fragment) const {
  int n = 0;
  for (const auto& l : lines_) n += (l.level == level && l.text.find(fragment) != std::string::npos) ? 1 : 0;
  return n;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& l : lines_) {
    if (l.level == level) out.push_back(l.text);
  }
  return out;
}

}  // namespace hp::test
