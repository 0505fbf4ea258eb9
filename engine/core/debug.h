#pragma once
// The game's one logging entry point: plain text lines at three levels.
#include <cstdint>
#include <functional>
#include <string_view>

namespace hp {

enum class LogLevel { Log, Warning, Error };

namespace Debug {
void log(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);
void write(LogLevel level, std::string_view message);

using Sink = std::function<void(LogLevel, std::string_view)>;
/// Extra receivers of every line (tests, the in-game console). Returns an id for removeSink.
std::uint64_t addSink(Sink sink);
void removeSink(std::uint64_t id);
/// Silences the console output below `level` (sinks still receive every line).
void setConsoleLevel(LogLevel level);
/// Turns console output off entirely (headless soaks, benchmarks).
void setConsoleEnabled(bool enabled);
}  // namespace Debug

}  // namespace hp
