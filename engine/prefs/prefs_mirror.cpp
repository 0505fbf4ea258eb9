/*
 * Answers typed reads from a map in memory and helps decide which writes are worth passing on. The
 * typed getters share one helper that treats a missing key and a key of another type alike, so the
 * caller's fallback covers both. holds and unstorable only judge a value; storing it is a separate
 * put by the caller.
 */
#include "engine/prefs/prefs_mirror.h"

#include <bit>
#include <cmath>

#include "engine/core/debug.h"

namespace hp {

namespace {

template <class T>
const T* findAs(const PrefsMirror::Map& values, const std::string& key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

std::int32_t PrefsMirror::getInt(const std::string& key, std::int32_t fallback) const {
  const auto* value = findAs<std::int32_t>(values_, key);
  return value ? *value : fallback;
}

float PrefsMirror::getFloat(const std::string& key, float fallback) const {
  const auto* value = findAs<float>(values_, key);
  return value ? *value : fallback;
}

std::string PrefsMirror::getString(const std::string& key, const std::string& fallback) const {
  const auto* value = findAs<std::string>(values_, key);
  return value ? *value : fallback;
}

bool PrefsMirror::holds(const std::string& key, const PrefsValue& value) const {
  const auto it = values_.find(key);
  // The type index is compared first: integer 1 and float 1.0 count as different, and std::get
  // below relies on the types matching.
  if (it == values_.end() || it->second.index() != value.index()) return false;
  // Bit equality: 0.0 and -0.0 are different values to store, and a NaN is the NaN it was.
  if (const auto* f = std::get_if<float>(&value)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(it->second));
  }
  return it->second == value;
}

bool PrefsMirror::unstorable(const std::string& key, const PrefsValue& value) {
  const auto* f = std::get_if<float>(&value);
  if (!f || !std::isnan(*f)) return false;
  Debug::warning("Prefs: not storing NaN under \"" + key + "\"; the key keeps its previous value");
  return true;
}

// Copies the pairs out in key order, since the map is sorted.
std::vector<PrefsEntry> PrefsMirror::entries() const {
  std::vector<PrefsEntry> list;
  list.reserve(values_.size());
  for (const auto& [key, value] : values_) list.push_back({key, value});
  return list;
}

}  // namespace hp
