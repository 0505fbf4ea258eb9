/*
 * Translates between key codes and their timeline names. Both directions use kNames, indexed by
 * the KeyCode value; parsing then tries the aliases and last the long form of the digit keys.
 */
#include "engine/input/key_code.h"

#include <array>
#include <cctype>
#include <string>

namespace hp {

namespace {

// The order must follow KeyCode exactly, so a new key goes in the same place in both lists.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",       "A",         "B",          "C",           "D",
    "E",          "F",         "G",          "H",           "I",
    "J",          "K",         "L",          "M",           "N",
    "O",          "P",         "Q",          "R",           "S",
    "T",          "U",         "V",          "W",           "X",
    "Y",          "Z",         "0",          "1",           "2",
    "3",          "4",         "5",          "6",           "7",
    "8",          "9",         "UpArrow",    "DownArrow",   "LeftArrow",
    "RightArrow", "Space",     "Escape",     "Return",      "Tab",
    "Backspace",  "LeftShift", "RightShift", "LeftControl", "RightControl",
    "F1",         "F2",        "F3",         "F4",          "F5",
    "F6",         "F7",        "F8",         "F9",          "F10",
    "F11",        "F12",
};
// These two checks stop the build when a name is added or dropped ahead of them. Two names swapped
// elsewhere would pass.
static_assert(kNames[static_cast<int>(KeyCode::F12)] == "F12", "key names out of step with KeyCode");
static_assert(kNames[static_cast<int>(KeyCode::Alpha0)] == "0", "key names out of step with KeyCode");

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values, which a plain char may hold for bytes above 127,
    // hence the cast.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// An extra spelling accepted when reading. Writing goes through keyName, so "Esc" is read as
// Escape and written back as "Escape".
struct Alias {
  std::string_view name;
  KeyCode key;
};
constexpr std::array<Alias, 8> kAliases = {{
    {"Enter", KeyCode::Return},
    {"Esc", KeyCode::Escape},
    {"Up", KeyCode::UpArrow},
    {"Down", KeyCode::DownArrow},
    {"Left", KeyCode::LeftArrow},
    {"Right", KeyCode::RightArrow},
    {"LeftCtrl", KeyCode::LeftControl},
    {"RightCtrl", KeyCode::RightControl},
}};

}  // namespace

std::string_view keyName(KeyCode key) {
  const int index = static_cast<int>(key);
  if (index < 0 || index >= kKeyCodeCount) return "None";
  return kNames[index];
}

std::optional<KeyCode> parseKeyName(std::string_view name) {
  // Starts at 1 so that "None" is not taken for a key.
  for (int i = 1; i < kKeyCodeCount; ++i) {
    if (equalsIgnoreCase(kNames[i], name)) return static_cast<KeyCode>(i);
  }
  for (const Alias& alias : kAliases) {
    if (equalsIgnoreCase(alias.name, name)) return alias.key;
  }
  // "Alpha0" ... "Alpha9", the long form of the digit keys.
  if (name.size() == 6 && equalsIgnoreCase(name.substr(0, 5), "Alpha") && name[5] >= '0' && name[5] <= '9') {
    // Relies on the digit keys standing in a row in KeyCode: "Alpha7" gives 27 + 7 = 34, the entry
    // named "7".
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
  }
  return std::nullopt;
}

}  // namespace hp
