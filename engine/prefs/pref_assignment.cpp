/*
 * Turns "KEY=VALUE" text into a typed value, and hands such values on to a store or to the log.
 * parsePrefAssignment splits the text and deals with the typed prefixes; whatever has none goes to
 * plainValue, which tries whole number, then decimal, then text. Refusals come back as an empty
 * assignment with a reason, not as an exception.
 */
#include "engine/prefs/pref_assignment.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace hp {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "-12", "7": an optional minus and digits, nothing else.
bool isSimpleWhole(std::string_view text) {
  // One minus at most is taken off: "-" is then empty and "--5" still starts with a non-digit, so
  // both fail.
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text) {
    if (!isDigit(c)) return false;
  }
  return true;
}

// "0.5", "-3.25": digits, one point, digits.
bool isSimpleDecimal(std::string_view text) {
  const auto point = text.find('.');
  if (point == std::string_view::npos) return false;
  // Both sides need digits, so ".5" and "5." fail. isSimpleWhole allows a leading minus, so the
  // last test is what keeps "1.-5" out.
  return isSimpleWhole(text.substr(0, point)) && !text.substr(point + 1).empty() &&
         isSimpleWhole(text.substr(point + 1)) && text[point + 1] != '-';
}

std::optional<std::int32_t> readInt(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12abc" gives 12 without an error;
  // only the end check refuses it.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> readFloat(std::string_view text) {
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", hence the isfinite test.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Whether the C library would read the whole text as a number (hex, exponent, spaces, inf ...).
bool readsAsSomeNumber(std::string_view text) {
  // strtod needs a terminating null, which a string_view does not promise.
  const std::string copy(text);
  if (copy.empty()) return false;
  char* end = nullptr;
  std::strtod(copy.c_str(), &end);
  if (end == copy.c_str()) return false;
  while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r' || *end == '\f' || *end == '\v') ++end;
  // strtod skips leading spaces itself and the loop skips trailing ones, so " 5 " counts as a
  // number while "12 coins" does not.
  return *end == '\0';
}

ParsedPrefAssignment refuse(std::string why) { return {std::nullopt, std::move(why)}; }

ParsedPrefAssignment plainValue(std::string key, std::string_view value) {
  if (isSimpleWhole(value)) {
    // The digits are already checked, so only the range can fail: "2147483648" is refused here and
    // does not fall through to text.
    if (const auto whole = readInt(value)) return {PrefAssignment{std::move(key), *whole}, {}};
    return refuse("\"" + std::string(value) +
                  "\" does not fit a 32-bit integer; write float:VALUE or text:VALUE to store it another way");
  }
  if (isSimpleDecimal(value)) {
    if (const auto decimal = readFloat(value)) return {PrefAssignment{std::move(key), *decimal}, {}};
    return refuse("\"" + std::string(value) + "\" does not fit a float; write text:VALUE to store it as text");
  }
  if (readsAsSomeNumber(value)) {
    return refuse("\"" + std::string(value) +
                  "\" looks like a number but is not a plain whole number or decimal; say its type with int:, "
                  "float: or text:");
  }
  // An empty value, as in "name=", also ends up here and becomes empty text.
  return {PrefAssignment{std::move(key), std::string(value)}, {}};
}

}  // namespace

ParsedPrefAssignment parsePrefAssignment(std::string_view text) {
  // Only the first equals sign splits: "a=b=c" gives key "a" and value "b=c".
  const auto equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    return refuse("wants KEY=VALUE, got \"" + std::string(text) + "\"");
  }
  std::string key(text.substr(0, equals));
  const std::string_view value = text.substr(equals + 1);

  // Tested before the number rules, so "text:5" stays a string and "text:int:5" gives "int:5".
  if (value.starts_with("text:")) return {PrefAssignment{std::move(key), std::string(value.substr(5))}, {}};
  if (value.starts_with("int:")) {
    // The key is moved only on success, so the refusal below can still name it.
    if (const auto whole = readInt(value.substr(4))) return {PrefAssignment{std::move(key), *whole}, {}};
    return refuse("\"" + std::string(value.substr(4)) + "\" for " + key + " is not a 32-bit integer");
  }
  if (value.starts_with("float:")) {
    if (const auto decimal = readFloat(value.substr(6))) return {PrefAssignment{std::move(key), *decimal}, {}};
    return refuse("\"" + std::string(value.substr(6)) + "\" for " + key + " is not a finite float");
  }
  return plainValue(std::move(key), value);
}

void storePrefsValue(PrefsStore& store, const std::string& key, const PrefsValue& value) {
  if (const auto* whole = std::get_if<std::int32_t>(&value)) {
    store.setInt(key, *whole);
  } else if (const auto* decimal = std::get_if<float>(&value)) {
    store.setFloat(key, *decimal);
  } else {
    store.setString(key, std::get<std::string>(value));
  }
}

std::string describePrefsValue(const PrefsValue& value) {
  if (const auto* whole = std::get_if<std::int32_t>(&value)) return std::to_string(*whole) + " (integer)";
  if (const auto* decimal = std::get_if<float>(&value)) {
    char text[32];
    // Writes the shortest digits that read back as the same float. 5.0 comes out as "5", so the
    // type after it is what tells it from the integer.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, *decimal);
    return std::string(text, ec == std::errc() ? end : text) + " (float)";
  }
  return "\"" + std::get<std::string>(value) + "\" (text)";
}

}  // namespace hp
