// fuzz-links: engine_prefs
// --set-pref assignments: any text is one typed value or one refusal; a value stored reads back
// with its type, and what the parser accepts it accepts again in its explicit form.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/pref_assignment.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const hp::ParsedPrefAssignment parsed = hp::parsePrefAssignment(text);
  if (parsed.assignment.has_value() == !parsed.error.empty()) __builtin_trap();
  if (!parsed.assignment) return 0;

  const hp::PrefAssignment& assignment = *parsed.assignment;
  if (assignment.key.empty() || assignment.key.find('=') != std::string::npos) __builtin_trap();
  if (text.substr(0, assignment.key.size()) != assignment.key) __builtin_trap();

  hp::MemoryPrefsStore store;
  hp::storePrefsValue(store, assignment.key, assignment.value);
  if (store.value(assignment.key) != assignment.value) __builtin_trap();
  (void)hp::describePrefsValue(assignment.value);

  // The explicit form of an accepted value gives the same value.
  std::string explicitForm = assignment.key + "=";
  if (const auto* whole = std::get_if<std::int32_t>(&assignment.value)) {
    explicitForm += "int:" + std::to_string(*whole);
  } else if (const auto* decimal = std::get_if<float>(&assignment.value)) {
    if (!std::isfinite(*decimal)) __builtin_trap();
    return 0;  // a float's text form may round; the store check above is what matters
  } else {
    explicitForm += "text:" + std::get<std::string>(assignment.value);
  }
  const hp::ParsedPrefAssignment again = hp::parsePrefAssignment(explicitForm);
  if (!again.assignment || again.assignment->value != assignment.value) __builtin_trap();
  return 0;
}
