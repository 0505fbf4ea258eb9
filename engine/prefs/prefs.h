#pragma once
// The preference store: integers, floats and strings by key. Every persistent value of the game
// goes through it. Backends: MemoryPrefsStore (tests) and SqlitePrefsStore (the game).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/system.h"

namespace hp {

/// One stored value; a key holds exactly one value of one type.
using PrefsValue = std::variant<std::int32_t, float, std::string>;

struct PrefsEntry {
  std::string key;
  PrefsValue value;
};

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  // Reads yield `fallback` for an absent key and for a key holding another type.
  virtual std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const = 0;
  virtual float getFloat(const std::string& key, float fallback = 0.0f) const = 0;
  virtual std::string getString(const std::string& key, const std::string& fallback = "") const = 0;
  /// The key's value with its type, or nothing when absent.
  virtual std::optional<PrefsValue> value(const std::string& key) const = 0;

  // A write replaces the key's value and type; it is durable once the call returns.
  virtual void setInt(const std::string& key, std::int32_t value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;

  virtual bool hasKey(const std::string& key) const = 0;
  virtual void deleteKey(const std::string& key) = 0;
  virtual void deleteAll() = 0;
  virtual void flush() = 0;

  /// Runs `writes` so that either all of its writes are stored or none (one transaction).
  virtual void transaction(const std::function<void()>& writes) = 0;
  /// Every stored key with its value, sorted by key.
  virtual std::vector<PrefsEntry> entries() const = 0;
};

/// The world's store (an in-memory one until the game installs the SQLite store).
class PrefsService : public System {
 public:
  PrefsService();
  PrefsStore& store() { return *store_; }
  const std::shared_ptr<PrefsStore>& shared() const { return store_; }
  void setStore(std::shared_ptr<PrefsStore> store);

 private:
  std::shared_ptr<PrefsStore> store_;
};

/// Static facade over the current world's store.
namespace Prefs {
std::int32_t getInt(const std::string& key, std::int32_t fallback = 0);
float getFloat(const std::string& key, float fallback = 0.0f);
std::string getString(const std::string& key, const std::string& fallback = "");
std::optional<PrefsValue> value(const std::string& key);
void setInt(const std::string& key, std::int32_t value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, const std::string& value);
bool hasKey(const std::string& key);
void deleteKey(const std::string& key);
void deleteAll();
void flush();
void transaction(const std::function<void()>& writes);
PrefsStore& store();
void setStore(std::shared_ptr<PrefsStore> store);
}  // namespace Prefs

}  // namespace hp
