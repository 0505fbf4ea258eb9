/*
 * Getters answer from a per-type cache and go to the preference store on a miss, through
 * firstRead(), which decides between storing the default, falling back to it and taking the stored
 * value. Setters write the store and then the cache entry, so later reads agree with both. The
 * nested catalogue structs add no state of their own: they bind a fixed key and default to these
 * typed accessors. The coin balance takes one step more, being normalised before it is read.
 */
#include "game/persistence/configuration_director.h"

#include <unordered_map>

#include "engine/core/debug.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/coin_balance.h"
#include "game/persistence/preference_keys.h"

namespace hp {

namespace {

// The three maps are independent. A key read both as a float and as an integer has two entries,
// and writing it through one type leaves the other entry as it was.
struct Caches {
  std::unordered_map<std::string, float> cachedFloatProps;
  std::unordered_map<std::string, std::string> cachedStringProps;
  std::unordered_map<std::string, std::int32_t> cachedIntProps;
};

// A function-local static is built at first use, so a call made during another file's static
// initialisation still finds the maps ready.
Caches& caches() {
  static Caches instance;
  return instance;
}

// The store answers a read of a key that holds another type with the fallback, exactly as for
// an absent key. Two reads with different fallbacks tell the two apart, so that a first read
// through the wrong type never overwrites what is stored.
bool holdsInt(const std::string& key) { return Prefs::getInt(key, 0) == Prefs::getInt(key, 1); }
// A stored 0.3 answers 0.3 to both reads, so they match. A stored text answers 0 and then 1, so
// they differ.
bool holdsFloat(const std::string& key) { return Prefs::getFloat(key, 0.0f) == Prefs::getFloat(key, 1.0f); }
bool holdsString(const std::string& key) { return Prefs::getString(key, "") == Prefs::getString(key, "?"); }

void warnOtherType(const std::string& key, const char* type) {
  Debug::warning("ConfigurationDirector: \"" + key + "\" is stored with another type than " + type +
                 "; reading the default and keeping the stored value");
}

// First read of a key: an absent key is stored with the default; a key of another type is left
// alone and reads as the default.
template <class T, class Holds, class Read, class Write>
T firstRead(const std::string& key, const T& defaultValue, const char* type, Holds holds, Read read, Write write) {
  // Absence has to be ruled out first: an absent key also answers with each fallback, so holds()
  // would report it as a key of another type.
  if (!Prefs::hasKey(key)) {
    write(key, defaultValue);
    return defaultValue;
  }
  // Only the caller's cache remembers this default; the store keeps its value, which a later
  // process can still read through the right type.
  if (!holds(key)) {
    warnOtherType(key, type);
    return defaultValue;
  }
  return read(key, defaultValue);
}

}  // namespace

// The default counts only on a miss. If the first caller passes 0.5 for an absent key, 0.5 is
// stored and cached, and a later caller passing 0.8 still gets 0.5.
float ConfigurationDirector::GetFloat(const std::string& prefName, float defaultValue) {
  auto& cache = caches().cachedFloatProps;
  auto it = cache.find(prefName);
  if (it == cache.end()) {
    const float value = firstRead(prefName, defaultValue, "float", holdsFloat, Prefs::getFloat, Prefs::setFloat);
    // A default returned for a key of another type is cached as well, so the warning appears once
    // per key and type until the caches are reset.
    it = cache.emplace(prefName, value).first;
  }
  return it->second;
}

// The cache entry is replaced even if the key was never read, so the next GetFloat() does not go
// to the store.
void ConfigurationDirector::SetFloat(const std::string& prefName, float newValue) {
  Prefs::setFloat(prefName, newValue);
  caches().cachedFloatProps[prefName] = newValue;
}

// Returns a copy, so the caller's string is unaffected when SetString() later replaces the cache
// entry.
std::string ConfigurationDirector::GetString(const std::string& prefName, const std::string& defaultValue) {
  auto& cache = caches().cachedStringProps;
  auto it = cache.find(prefName);
  if (it == cache.end()) {
    std::string value = firstRead(prefName, defaultValue, "string", holdsString, Prefs::getString, Prefs::setString);
    it = cache.emplace(prefName, std::move(value)).first;
  }
  return it->second;
}

void ConfigurationDirector::SetString(const std::string& prefName, const std::string& newValue) {
  Prefs::setString(prefName, newValue);
  caches().cachedStringProps[prefName] = newValue;
}

// Booleans share this cache, since GetBool() and SetBool() go through the integer accessors.
std::int32_t ConfigurationDirector::GetInt(const std::string& prefName, std::int32_t defaultValue) {
  auto& cache = caches().cachedIntProps;
  auto it = cache.find(prefName);
  if (it == cache.end()) {
    const std::int32_t value = firstRead(prefName, defaultValue, "integer", holdsInt, Prefs::getInt, Prefs::setInt);
    it = cache.emplace(prefName, value).first;
  }
  return it->second;
}

void ConfigurationDirector::SetInt(const std::string& prefName, std::int32_t newValue) {
  Prefs::setInt(prefName, newValue);
  caches().cachedIntProps[prefName] = newValue;
}

bool ConfigurationDirector::GetBool(const std::string& prefName, bool defaultValue) {
  // The default is turned into 1 or 0 first, so an absent key read as a boolean is stored as an
  // integer.
  return GetInt(prefName, defaultValue ? 1 : 0) != 0;
}

void ConfigurationDirector::SetBool(const std::string& prefName, bool newValue) { SetInt(prefName, newValue ? 1 : 0); }

// Only memory is cleared. The next read of each key goes through firstRead() again and may store a
// default.
void ConfigurationDirector::resetCachesForTesting() { caches() = Caches{}; }

namespace {
// The accessors take std::string, to which a string_view does not convert implicitly, so the key
// constants are copied here.
std::string key(std::string_view name) { return std::string(name); }
}  // namespace

// Reading is enough to create the key: with nothing stored, the first call writes the default
// volume to the store.
float ConfigurationDirector::Audio::MasterVolume() {
  return GetFloat(key(prefkeys::kMasterVolume), DefaultMasterVolume());
}
void ConfigurationDirector::Audio::SetMasterVolume(float value) { SetFloat(key(prefkeys::kMasterVolume), value); }
float ConfigurationDirector::Audio::SFXVolume() { return GetFloat(key(prefkeys::kSFXVolume), DefaultSFXVolume()); }
void ConfigurationDirector::Audio::SetSFXVolume(float value) { SetFloat(key(prefkeys::kSFXVolume), value); }
float ConfigurationDirector::Audio::MusicVolume() {
  return GetFloat(key(prefkeys::kMusicVolume), DefaultMusicVolume());
}
void ConfigurationDirector::Audio::SetMusicVolume(float value) { SetFloat(key(prefkeys::kMusicVolume), value); }

std::string ConfigurationDirector::NetworkSettings::GameName() {
  return GetString(key(prefkeys::kGameName), "My Game");
}
void ConfigurationDirector::NetworkSettings::SetGameName(const std::string& value) {
  SetString(key(prefkeys::kGameName), value);
}
std::int32_t ConfigurationDirector::NetworkSettings::Port() { return GetInt(key(prefkeys::kPort), DefaultPort()); }
void ConfigurationDirector::NetworkSettings::SetPort(std::int32_t value) { SetInt(key(prefkeys::kPort), value); }

std::string ConfigurationDirector::Player::Name() { return GetString(key(prefkeys::kPlayerName), ""); }
void ConfigurationDirector::Player::SetName(const std::string& value) { SetString(key(prefkeys::kPlayerName), value); }
// The balance is brought into shape before its first read caches it (see coin_balance.h).
std::int32_t ConfigurationDirector::Player::Money() {
  // Without this, a balance stored as 1000.0 would look like a key of another type, and GetInt()
  // would cache 0 for the rest of the process. An unreadable balance is moved away here, so a
  // first GetInt() finds no key and stores 0; from then on hasStoredCoinBalance() answers true.
  normaliseCoinBalance();
  return GetInt(prefkeys::currencyKey(), 0);
}
void ConfigurationDirector::Player::SetMoney(std::int32_t value) { SetInt(prefkeys::currencyKey(), value); }
std::int32_t ConfigurationDirector::Player::Coins() {
  // Repeated here because either Money() or Coins() may be the first to fill the shared cache
  // entry.
  normaliseCoinBalance();
  return GetInt(prefkeys::currencyKey(), 0);
}
// The same write as Money: the balance becomes the value given, and the cache follows it.
void ConfigurationDirector::Player::SetCoins(std::int32_t value) { SetInt(prefkeys::currencyKey(), value); }
std::int32_t ConfigurationDirector::Player::BestScore() { return GetInt(key(prefkeys::kBestScore), 0); }
void ConfigurationDirector::Player::SetBestScore(std::int32_t value) { SetInt(key(prefkeys::kBestScore), value); }
float ConfigurationDirector::Player::Hue() { return GetFloat(key(prefkeys::kHue), DefaultHue()); }
void ConfigurationDirector::Player::SetHue(float value) { SetFloat(key(prefkeys::kHue), value); }
// Kept as an integer 0 or 1. The first read of an absent key stores 0.
bool ConfigurationDirector::Player::HasSeenTutorial() { return GetBool(key(prefkeys::kHasSeenTutorial), false); }
void ConfigurationDirector::Player::SetHasSeenTutorial(bool value) { SetBool(key(prefkeys::kHasSeenTutorial), value); }

bool ConfigurationDirector::Unlocks::Enabled() { return GetBool(key(prefkeys::kUnlocksEnabled), false); }
void ConfigurationDirector::Unlocks::SetEnabled(bool value) { SetBool(key(prefkeys::kUnlocksEnabled), value); }

}  // namespace hp
