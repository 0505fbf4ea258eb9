/*
 * Every read of the balance passes through normaliseCoinBalance() first, which leaves the key
 * either holding an integer or absent. After that a plain integer read with fallback 0 is enough.
 * Nothing is cached here, so each call looks at the store again.
 */
#include "game/persistence/coin_balance.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/debug.h"
#include "engine/prefs/pref_assignment.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/preference_keys.h"

namespace hp {

namespace {

std::optional<std::int32_t> wholeNumber(double value) {
  if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

// Blanks and tabs around the number are ignored, but the rest must be consumed to its end: " 1000
// " and "1e3" both give 1000, while "1000 coins" stops early and is refused. from_chars takes no
// leading plus sign, so "+5" is refused too.
std::optional<std::int32_t> wholeNumber(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t");
  double value = 0.0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  const auto [stop, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || stop != end) return std::nullopt;
  return wholeNumber(value);
}

void setAside(const std::string& key, const PrefsValue& value) {
  std::string aside = key + ".unreadable";
  // An earlier value set aside is not overwritten: the second one goes to ".unreadable-2", the
  // third to ".unreadable-3".
  for (int n = 2; Prefs::hasKey(aside); ++n) aside = key + ".unreadable-" + std::to_string(n);
  // The copy and the removal share one transaction, with the copy made first.
  Prefs::transaction([&] {
    storePrefsValue(Prefs::store(), aside, value);
    Prefs::deleteKey(key);
  });
  Debug::error("Coins: \"" + key + "\" held " + describePrefsValue(value) +
               ", which is no whole number of coins; it is kept as \"" + aside + "\" and the balance counts from 0");
}

}  // namespace

void normaliseCoinBalance() {
  const std::string key = prefkeys::currencyKey();
  const std::optional<PrefsValue> stored = Prefs::value(key);
  if (!stored || std::holds_alternative<std::int32_t>(*stored)) return;
  // Integers have already returned, so what is not a float is taken as text; std::get throws
  // should the value ever hold a further type.
  const std::optional<std::int32_t> whole = std::holds_alternative<float>(*stored)
                                                ? wholeNumber(static_cast<double>(std::get<float>(*stored)))
                                                : wholeNumber(std::get<std::string>(*stored));
  if (!whole) {
    setAside(key, *stored);
    return;
  }
  Debug::warning("Coins: \"" + key + "\" held " + describePrefsValue(*stored) + "; reading it as " +
                 std::to_string(*whole) + " coins and storing it back as an integer");
  Prefs::setInt(key, *whole);
}

std::int32_t storedCoinBalance() {
  normaliseCoinBalance();
  return Prefs::getInt(prefkeys::currencyKey(), 0);
}

bool hasStoredCoinBalance() {
  normaliseCoinBalance();
  return Prefs::hasKey(prefkeys::currencyKey());
}

}  // namespace hp
