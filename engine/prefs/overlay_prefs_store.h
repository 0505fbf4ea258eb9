#pragma once
// A store that shows some keys with values of its own over another store. Reads of those keys,
// and writes to them, stay in the overlay; every other key is the store's below, read and written
// through. A run that must ride other choices than the player's (a daily challenge's rider and
// tricks) sees them this way, while its coins still reach the save.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_mirror.h"

namespace hp {

class OverlayPrefsStore : public PrefsStore {
 public:
  /// `shown` are the overlay's keys and values; `hidden` keys read as absent until written (and
  /// then stay in the overlay too).
  OverlayPrefsStore(std::shared_ptr<PrefsStore> base, const std::vector<PrefsEntry>& shown,
                    const std::vector<std::string>& hidden = {});

  const std::shared_ptr<PrefsStore>& base() const { return base_; }
  bool covers(const std::string& key) const { return covered_.count(key) > 0; }

  std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const override;
  float getFloat(const std::string& key, float fallback = 0.0f) const override;
  std::string getString(const std::string& key, const std::string& fallback = "") const override;
  std::optional<PrefsValue> value(const std::string& key) const override;

  void setInt(const std::string& key, std::int32_t value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;

  bool hasKey(const std::string& key) const override;
  void deleteKey(const std::string& key) override;
  /// Deletes the store's keys below and the overlay's.
  void deleteAll() override;
  void flush() override { base_->flush(); }

  /// One transaction of the store below; the overlay's own keys are not rolled back with it.
  void transaction(const std::function<void()>& writes) override { base_->transaction(writes); }
  std::vector<PrefsEntry> entries() const override;

 private:
  void set(const std::string& key, PrefsValue value);

  std::shared_ptr<PrefsStore> base_;
  std::set<std::string> covered_;
  PrefsMirror overlay_;
};

}  // namespace hp
