/*
 * Turns numbers into display text, with grouped() using the group separator and general() the
 * decimal one. The locale is read once, on the first request, and kept. Overrides are checked on
 * each call, so a new one takes effect at once.
 */
#include "game/gameflow/number_format.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <locale>

#include "engine/core/debug.h"

namespace hp::NumberFormat {

namespace {

struct Separators {
  char group = ',';
  char decimal = '.';
};

Separators readLocale() {
  Separators found;
  try {
    const std::locale user("");
    const auto& punct = std::use_facet<std::numpunct<char>>(user);
    // Multi-byte separators (a narrow no-break space) come through as one odd byte; keep ours.
    const char group = punct.thousands_sep();
    const char decimal = punct.decimal_point();
    // A space may separate groups but not decimals, hence the two different comparisons.
    if (group >= ' ') found.group = group;
    if (decimal > ' ') found.decimal = decimal;
    // Both go back to the defaults together when they match. A locale grouping with "." whose
    // decimal sign was rejected would otherwise use "." for both.
    if (found.group == found.decimal) found = Separators{};
  } catch (const std::exception& e) {
    Debug::warning(std::string("The user's number format cannot be read (") + e.what() +
                   "); numbers use \",\" to group digits");
  }
  return found;
}

const Separators& localeSeparators() {
  static const Separators separators = readLocale();
  return separators;
}

std::optional<char> groupOverride;
std::optional<char> decimalOverride;

}  // namespace

char groupSeparator() { return groupOverride.value_or(localeSeparators().group); }
char decimalSeparator() { return decimalOverride.value_or(localeSeparators().decimal); }

void overrideSeparators(std::optional<char> group, std::optional<char> decimal) {
  groupOverride = group;
  decimalOverride = decimal;
}

std::string grouped(std::int64_t value) {
  if (value == 0) return "";
  // Widened before negating so the smallest value does not overflow.
  const bool negative = value < 0;
  // Unsigned subtraction wraps round to the magnitude: -5 converts to 2^64 - 5, and zero minus
  // that is 5.
  unsigned long long magnitude =
      negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  const char separator = groupSeparator();
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where the digits left are a multiple of three: 1234567 gets one at i = 1
    // (6 left) and i = 4 (3 left). The i > 0 test keeps 123456 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string general(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  // Without a precision this writes the shortest text that reads back as the same float, so 0.1f
  // gives "0.1". Large values can come out in exponent form, such as "1e+10".
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    // to_chars ignores the locale and writes ".", so the user's sign is put in afterwards.
    if (c == '.') c = decimalSeparator();
  }
  return text;
}

}  // namespace hp::NumberFormat
