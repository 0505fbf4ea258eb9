/*
 * Sends each key to one of two places: a covered key to the overlay's mirror, any other to the
 * base store. Which keys are covered is settled in the constructor and does not change afterwards,
 * so deleting a key never moves it to the other side. entries() joins both sides into one sorted
 * list.
 */
#include "engine/prefs/overlay_prefs_store.h"

#include <map>

#include "engine/prefs/pref_assignment.h"

namespace hp {

OverlayPrefsStore::OverlayPrefsStore(std::shared_ptr<PrefsStore> base, const std::vector<PrefsEntry>& shown,
                                     const std::vector<std::string>& hidden)
    : base_(std::move(base)) {
  // A hidden key is covered but gets no value, so a read gives the caller's fallback and not what
  // the base holds.
  for (const std::string& key : hidden) covered_.insert(key);
  for (const PrefsEntry& entry : shown) {
    covered_.insert(entry.key);
    overlay_.put(entry.key, entry.value);
  }
}

std::int32_t OverlayPrefsStore::getInt(const std::string& key, std::int32_t fallback) const {
  return covers(key) ? overlay_.getInt(key, fallback) : base_->getInt(key, fallback);
}
float OverlayPrefsStore::getFloat(const std::string& key, float fallback) const {
  return covers(key) ? overlay_.getFloat(key, fallback) : base_->getFloat(key, fallback);
}
std::string OverlayPrefsStore::getString(const std::string& key, const std::string& fallback) const {
  return covers(key) ? overlay_.getString(key, fallback) : base_->getString(key, fallback);
}
std::optional<PrefsValue> OverlayPrefsStore::value(const std::string& key) const {
  return covers(key) ? overlay_.find(key) : base_->value(key);
}

void OverlayPrefsStore::setInt(const std::string& key, std::int32_t value) { set(key, value); }
void OverlayPrefsStore::setFloat(const std::string& key, float value) { set(key, value); }
void OverlayPrefsStore::setString(const std::string& key, const std::string& value) { set(key, value); }

void OverlayPrefsStore::set(const std::string& key, PrefsValue value) {
  if (!covers(key)) {
    // The base takes values through typed setters, so the variant is unpacked into the matching
    // one.
    storePrefsValue(*base_, key, value);
    return;
  }
  if (PrefsMirror::unstorable(key, value)) return;
  overlay_.put(key, std::move(value));
}

bool OverlayPrefsStore::hasKey(const std::string& key) const {
  return covers(key) ? overlay_.has(key) : base_->hasKey(key);
}

void OverlayPrefsStore::deleteKey(const std::string& key) {
  if (covers(key)) {
    // The key stays covered, so it now reads as absent; the base's value does not show through.
    overlay_.erase(key);
  } else {
    base_->deleteKey(key);
  }
}

void OverlayPrefsStore::deleteAll() {
  base_->deleteAll();
  // covered_ is kept, so later writes to those keys still stay out of the base.
  overlay_.clear();
}

std::vector<PrefsEntry> OverlayPrefsStore::entries() const {
  std::map<std::string, PrefsValue> merged;
  for (PrefsEntry& entry : base_->entries()) {
    // With a=1 and b=2 in the base and b hidden, only a is listed.
    if (!covers(entry.key)) merged.emplace(std::move(entry.key), std::move(entry.value));
  }
  // The overlay holds covered keys only, which the loop above left out, so no emplace here meets
  // an existing key.
  for (const auto& [key, value] : overlay_.values()) merged.emplace(key, value);
  std::vector<PrefsEntry> out;
  out.reserve(merged.size());
  for (auto& [key, value] : merged) out.push_back({key, std::move(value)});
  return out;
}

}  // namespace hp
