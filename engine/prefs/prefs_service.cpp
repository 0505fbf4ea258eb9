/*
 * Forwards free-function preference calls to the store held by the current world's service. Each
 * call looks the service up again, so a replaced store takes effect with the next call. A new
 * service starts on an in-memory store and refuses a null replacement, which leaves a store to
 * forward to.
 */
#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"

namespace hp {

PrefsService::PrefsService() : store_(std::make_shared<MemoryPrefsStore>()) {}

void PrefsService::setStore(std::shared_ptr<PrefsStore> store) {
  if (!store) {
    Debug::error("Prefs: no store given; keeping the current one");
    return;
  }
  // Only the pointer changes: no keys are copied from the previous store to the new one.
  store_ = std::move(store);
}

namespace Prefs {

PrefsStore& store() { return World::current().get<PrefsService>().store(); }
void setStore(std::shared_ptr<PrefsStore> store) { World::current().get<PrefsService>().setStore(std::move(store)); }

std::int32_t getInt(const std::string& key, std::int32_t fallback) { return store().getInt(key, fallback); }
float getFloat(const std::string& key, float fallback) { return store().getFloat(key, fallback); }
std::string getString(const std::string& key, const std::string& fallback) { return store().getString(key, fallback); }
std::optional<PrefsValue> value(const std::string& key) { return store().value(key); }
void setInt(const std::string& key, std::int32_t value) { store().setInt(key, value); }
void setFloat(const std::string& key, float value) { store().setFloat(key, value); }
void setString(const std::string& key, const std::string& value) { store().setString(key, value); }
bool hasKey(const std::string& key) { return store().hasKey(key); }
void deleteKey(const std::string& key) { store().deleteKey(key); }
void deleteAll() { store().deleteAll(); }
void flush() { store().flush(); }
// Prefs calls made inside writes look the store up again, so they join this group only while the
// same store stays current.
void transaction(const std::function<void()>& writes) { store().transaction(writes); }

}  // namespace Prefs

}  // namespace hp
