#pragma once
// A preference store that lives only as long as the process: the tests' store, and the game's
// store when no file can be used.
#include <cstdint>

#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_mirror.h"

namespace hp {

class MemoryPrefsStore : public PrefsStore {
 public:
  MemoryPrefsStore() = default;
  /// Starts with these keys (a copy of another store's, for instance).
  explicit MemoryPrefsStore(const std::vector<PrefsEntry>& entries);

  std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const override;
  float getFloat(const std::string& key, float fallback = 0.0f) const override;
  std::string getString(const std::string& key, const std::string& fallback = "") const override;
  std::optional<PrefsValue> value(const std::string& key) const override { return mirror_.find(key); }

  void setInt(const std::string& key, std::int32_t value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;

  bool hasKey(const std::string& key) const override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;
  void flush() override;

  void transaction(const std::function<void()>& writes) override;
  std::vector<PrefsEntry> entries() const override;

  /// Writes that changed something (unchanged values and absent keys do not count).
  std::uint64_t writeCount() const { return writeCount_; }

 private:
  void set(const std::string& key, PrefsValue value);

  PrefsMirror mirror_;
  std::uint64_t writeCount_ = 0;
};

}  // namespace hp
