/*
 * Sends each message to the console, if its level passes, and then to every registered sink. One
 * state, built on first use, holds the logger, the sinks and the console settings, and its mutex
 * guards them.
 */
#include "engine/core/debug.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <string>
#include <vector>

namespace hp::Debug {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<std::uint64_t, Sink>> sinks;
  std::uint64_t nextId = 1;
  LogLevel consoleLevel = LogLevel::Log;
  bool consoleEnabled = true;
  std::shared_ptr<spdlog::logger> console;

  LogState() {
    console = std::make_shared<spdlog::logger>("halfpipe", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    console->set_pattern("%v");
    // Lets every level through spdlog's own filter, leaving consoleLevel as the one threshold.
    console->set_level(spdlog::level::trace);
  }
};

LogState& state() {
  static LogState instance;
  return instance;
}

}  // namespace

void write(LogLevel level, std::string_view message) {
  auto& s = state();
  std::vector<Sink> receivers;
  {
    std::lock_guard lock(s.mutex);
    if (s.consoleEnabled && level >= s.consoleLevel) {
      switch (level) {
        // The message is passed as an argument, so braces in it are not read as format fields.
        case LogLevel::Log: s.console->info("{}", message); break;
        case LogLevel::Warning: s.console->warn("warning: {}", message); break;
        case LogLevel::Error: s.console->error("error: {}", message); break;
      }
    }
    receivers.reserve(s.sinks.size());
    for (auto& [id, sink] : s.sinks) receivers.push_back(sink);
  }
  // Called on copies after the lock is released: the mutex is not recursive, so a sink that logs
  // or removes itself would otherwise lock it twice. A sink removed by another thread meanwhile
  // can still receive this line.
  for (auto& sink : receivers) sink(level, message);
}

void log(std::string_view message) { write(LogLevel::Log, message); }
void warning(std::string_view message) { write(LogLevel::Warning, message); }
void error(std::string_view message) { write(LogLevel::Error, message); }

std::uint64_t addSink(Sink sink) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.sinks.emplace_back(s.nextId, std::move(sink));
  return s.nextId++;
}

void removeSink(std::uint64_t id) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void setConsoleLevel(LogLevel level) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.consoleLevel = level;
}

void setConsoleEnabled(bool enabled) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.consoleEnabled = enabled;
}

}  // namespace hp::Debug
