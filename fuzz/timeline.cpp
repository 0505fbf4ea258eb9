// fuzz-links: engine_input
// Input timelines: any bytes parse to events or to one error naming a line, never a crash; what
// parses formats back to the same events; the file reader agrees with the text parser.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/input/replay.h"

namespace {

const std::filesystem::path& scratchFile() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("halfpipe-fuzz-timeline-" + std::to_string(::getpid()) + ".txt");
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const hp::ReplayParseResult parsed = hp::parseReplay(text, "fuzz");
  if (!parsed.ok() && !parsed.events.empty()) __builtin_trap();  // a refused timeline plays nothing
  if (parsed.ok()) {
    const hp::ReplayParseResult again = hp::parseReplay(hp::formatReplay(parsed.events), "again");
    if (!again.ok() || again.events != parsed.events) __builtin_trap();
  }

  std::ofstream(scratchFile(), std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(size));
  const hp::ReplayParseResult loaded = hp::loadReplayFile(scratchFile());
  if (loaded.ok() != parsed.ok() || loaded.events != parsed.events) __builtin_trap();
  return 0;
}
