#pragma once
// Collects log lines while alive, for asserting on the game's exact log text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/debug.h"

namespace hp::test {

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  /// Lines whose text contains `fragment` (at any level, or at `level` only).
  int count(std::string_view fragment) const;
  int count(LogLevel level, std::string_view fragment) const;
  bool contains(std::string_view fragment) const { return count(fragment) > 0; }
  std::vector<std::string> texts(LogLevel level) const;
  void clear() { lines_.clear(); }

 private:
  std::uint64_t sink_;
  std::vector<LogLine> lines_;
};

}  // namespace hp::test
