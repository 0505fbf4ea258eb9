/*
 * Formats through std::to_chars, which ignores the locale and writes no terminator, hence the
 * explicit end.
 */
#include "game/ride/log_number.h"

#include <charconv>

namespace hp {

std::string logNumber(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "?";
  return std::string(buffer, end);
}

}  // namespace hp
