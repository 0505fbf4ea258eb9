#pragma once
// "KEY=VALUE" assignments for the command line (--set-pref): a typed value for one key.
//
//   KEY=int:5      a 32-bit integer
//   KEY=float:5    a float (decimal, optionally with an exponent; finite)
//   KEY=text:5     a string, everything after "text:" as it stands
//   KEY=5          plain: a simple whole number is an integer, a simple decimal ("0.5") a float,
//                  anything that does not read as a number at all is text.
//
// A plain value that a reader could take for a number but is not a simple one ("1e3", "0x10",
// " 5", "2147483648", "inf") is refused rather than guessed: it must say its type.
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/prefs.h"

namespace hp {

struct PrefAssignment {
  std::string key;
  PrefsValue value;
};

struct ParsedPrefAssignment {
  std::optional<PrefAssignment> assignment;  // empty on error
  std::string error;                         // why it was refused, for the log line
};

ParsedPrefAssignment parsePrefAssignment(std::string_view text);

/// Writes one value with its own type.
void storePrefsValue(PrefsStore& store, const std::string& key, const PrefsValue& value);

/// The value as the log and the state dump show it: 5, 0.5 or "text".
std::string describePrefsValue(const PrefsValue& value);

}  // namespace hp
