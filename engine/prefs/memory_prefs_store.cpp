/*
 * Answers every read from one in-memory mirror and sends the three typed setters through one
 * set(), which counts only writes that change something. Deletions add to the same count, and
 * transaction() puts both the mirror and the count back when its callback throws.
 */
#include "engine/prefs/memory_prefs_store.h"

namespace hp {

MemoryPrefsStore::MemoryPrefsStore(const std::vector<PrefsEntry>& entries) {
  // The starting keys go straight into the mirror, past set(), so writeCount_ still begins at 0.
  for (const auto& entry : entries) mirror_.put(entry.key, entry.value);
}

std::int32_t MemoryPrefsStore::getInt(const std::string& key, std::int32_t fallback) const {
  return mirror_.getInt(key, fallback);
}
float MemoryPrefsStore::getFloat(const std::string& key, float fallback) const {
  return mirror_.getFloat(key, fallback);
}
std::string MemoryPrefsStore::getString(const std::string& key, const std::string& fallback) const {
  return mirror_.getString(key, fallback);
}

void MemoryPrefsStore::setInt(const std::string& key, std::int32_t value) { set(key, value); }
void MemoryPrefsStore::setFloat(const std::string& key, float value) { set(key, value); }
void MemoryPrefsStore::setString(const std::string& key, const std::string& value) { set(key, value); }

void MemoryPrefsStore::set(const std::string& key, PrefsValue value) {
  // Setting a key to 5 twice counts once; a value the mirror calls unstorable is dropped and the
  // old one stays.
  if (mirror_.holds(key, value) || PrefsMirror::unstorable(key, value)) return;
  mirror_.put(key, std::move(value));
  ++writeCount_;
}

bool MemoryPrefsStore::hasKey(const std::string& key) const { return mirror_.has(key); }

void MemoryPrefsStore::deleteKey(const std::string& key) {
  if (mirror_.erase(key)) ++writeCount_;
}

void MemoryPrefsStore::deleteAll() {
  if (mirror_.empty()) return;
  mirror_.clear();
  ++writeCount_;
}

// Every write is already where it will stay for this process.
void MemoryPrefsStore::flush() {}

void MemoryPrefsStore::transaction(const std::function<void()>& writes) {
  // Every level keeps its own snapshot, so a nested group that fails leaves the outer one intact.
  PrefsMirror::Map before = mirror_.values();
  const std::uint64_t writesBefore = writeCount_;
  try {
    writes();
  } catch (...) {
    mirror_.replace(std::move(before));
    // Undone writes must not stay counted: with 3 before the group and 2 inside it, a throw brings
    // the count back to 3.
    writeCount_ = writesBefore;
    throw;
  }
}

std::vector<PrefsEntry> MemoryPrefsStore::entries() const { return mirror_.entries(); }

}  // namespace hp
