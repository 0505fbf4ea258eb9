#pragma once
// The in-memory copy of a store's keys: typed reads with fallbacks and the "same value, same
// type" test that lets a write be skipped. Both backends keep their keys in one.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"

namespace hp {

class PrefsMirror {
 public:
  using Map = std::map<std::string, PrefsValue>;

  std::int32_t getInt(const std::string& key, std::int32_t fallback) const;
  float getFloat(const std::string& key, float fallback) const;
  std::string getString(const std::string& key, const std::string& fallback) const;

  bool has(const std::string& key) const { return values_.count(key) > 0; }
  std::optional<PrefsValue> find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional<PrefsValue>(it->second);
  }
  /// Whether the key already holds exactly this value with this type (floats bit for bit).
  bool holds(const std::string& key, const PrefsValue& value) const;
  /// A value that cannot be kept (NaN, which SQLite turns into NULL), with a warning naming the key.
  static bool unstorable(const std::string& key, const PrefsValue& value);
  void put(const std::string& key, PrefsValue value) { values_[key] = std::move(value); }
  bool erase(const std::string& key) { return values_.erase(key) > 0; }
  void clear() { values_.clear(); }
  bool empty() const { return values_.empty(); }

  std::vector<PrefsEntry> entries() const;
  const Map& values() const { return values_; }
  void replace(Map values) { values_ = std::move(values); }

 private:
  Map values_;
};

}  // namespace hp
