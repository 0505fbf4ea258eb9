/*
 * Mirrors seven stored menu settings in static flags. Each entry point that reads or changes a
 * setting first runs the one-time load, which walks a table of name, default and flag, fills the
 * gaps in the store and then copies every value into its flag. After that, reads are answered from
 * memory and updates write the store and the flag together. Dropping the loaded mark is what makes
 * a later use read the store again.
 */
#include "game/persistence/aaa_settings.h"

#include <array>
#include <string>

#include "engine/core/debug.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/preference_keys.h"

namespace QuorvelStudio {

namespace {

// Ties a setting's name to its default and its flag, so loading and resetting walk the same table.
// A new setting needs a row here as well as a case in each switch below.
struct SettingSlot {
  std::string_view name;
  std::int32_t defaultValue;
  AAASettings::Flag* flag;
};

// In the order the first use stores and loads them.
std::array<SettingSlot, 7> slotsInLoadOrder() {
  return {{
      {AAASettings::QUALITY_STRING, 1, &AAASettings::quality},
      {AAASettings::MUSIC_STRING, 1, &AAASettings::music},
      {AAASettings::SOUND_STRING, 1, &AAASettings::sound},
      {AAASettings::NOTIFICATIONS_STRING, 0, &AAASettings::notifcations},
      {AAASettings::TUTORIAL_STRING, 1, &AAASettings::tutorial},
      {AAASettings::TRACKING_STRING, 0, &AAASettings::tracking},
      {AAASettings::PRIVICY_STRING, 0, &AAASettings::privicy},
  }};
}

// The enumeration has int as its fixed underlying type, so a cast can produce a value with no
// name, such as 7. The range test relies on MUSIC being the first and QUALITY the last of an
// unbroken run.
bool validSetting(SettingsEnum s) {
  const int value = static_cast<int>(s);
  return value >= static_cast<int>(SettingsEnum::MUSIC) && value <= static_cast<int>(SettingsEnum::QUALITY);
}

std::string_view nameOf(SettingsEnum s) {
  switch (s) {
    case SettingsEnum::MUSIC: return AAASettings::MUSIC_STRING;
    case SettingsEnum::SOUND: return AAASettings::SOUND_STRING;
    case SettingsEnum::NOTIFICATIONS: return AAASettings::NOTIFICATIONS_STRING;
    case SettingsEnum::TUTORIAL: return AAASettings::TUTORIAL_STRING;
    case SettingsEnum::TRACKING: return AAASettings::TRACKING_STRING;
    case SettingsEnum::PRIVICY: return AAASettings::PRIVICY_STRING;
    case SettingsEnum::QUALITY: return AAASettings::QUALITY_STRING;
  }
  // Reached only for a value outside the enumeration, which UpdateSettings rejects before it asks
  // for a name.
  return {};
}

}  // namespace

AAASettings::Flag AAASettings::music;
AAASettings::Flag AAASettings::sound;
AAASettings::Flag AAASettings::notifcations;
AAASettings::Flag AAASettings::tutorial;
AAASettings::Flag AAASettings::tracking;
AAASettings::Flag AAASettings::privicy;
AAASettings::Flag AAASettings::quality;

AAASettings::Flag::operator bool() const {
  // Loading here lets other code test a flag directly, with no set-up call and no required order.
  ensureInitialised();
  return value_;
}

void AAASettings::ensureInitialised() {
  if (initialised_) return;
  // Set first: the flags below are written, not read, so nothing here re-enters.
  initialised_ = true;
  for (const SettingSlot& slot : slotsInLoadOrder()) {
    const std::string key = hp::prefkeys::menuKitKey(slot.name);
    // Only a missing key gets the default, so a stored 0 survives a default of 1.
    if (!hp::Prefs::hasKey(key)) hp::Prefs::setInt(key, slot.defaultValue);
    // Exactly 1 means on; a stored 2 or -1 loads as off.
    slot.flag->value_ = hp::Prefs::getInt(key, 0) == 1;
  }
}

bool AAASettings::GetSettings(SettingsEnum s) {
  ensureInitialised();
  if (!validSetting(s)) {
    hp::Debug::warning("AAASettings: no setting " + std::to_string(static_cast<int>(s)) + "; reading it as off");
    return false;
  }
  // The cases read value_ directly, since the load has already run above; going through the bool
  // conversion would only check again.
  switch (s) {
    case SettingsEnum::MUSIC: return music.value_;
    case SettingsEnum::SOUND: return sound.value_;
    case SettingsEnum::NOTIFICATIONS: return notifcations.value_;
    case SettingsEnum::TUTORIAL: return tutorial.value_;
    case SettingsEnum::TRACKING: return tracking.value_;
    case SettingsEnum::PRIVICY: return privicy.value_;
    case SettingsEnum::QUALITY: return quality.value_;
  }
  return false;
}

void AAASettings::UpdateSettings(SettingsEnum s, int value) {
  // Loading first means an update that happens to be the first use also brings in the other six
  // flags.
  ensureInitialised();
  if (!validSetting(s)) {
    hp::Debug::warning("AAASettings: no setting " + std::to_string(static_cast<int>(s)) + "; nothing stored");
    return;
  }
  // The number is stored as given, while the flag keeps only whether it is 1: a value of 2 is
  // stored as 2 and reads as off, both now and after a reload.
  hp::Prefs::setInt(hp::prefkeys::menuKitKey(nameOf(s)), value);
  const bool on = value == 1;
  switch (s) {
    case SettingsEnum::MUSIC: music.value_ = on; break;
    case SettingsEnum::SOUND: sound.value_ = on; break;
    case SettingsEnum::NOTIFICATIONS: notifcations.value_ = on; break;
    case SettingsEnum::TUTORIAL: tutorial.value_ = on; break;
    case SettingsEnum::TRACKING: tracking.value_ = on; break;
    case SettingsEnum::PRIVICY: privicy.value_ = on; break;
    case SettingsEnum::QUALITY: quality.value_ = on; break;
  }
}

// This still counts as a use of the class: as the first one, it stores missing defaults and loads
// the flags.
void AAASettings::SetQuality() { ensureInitialised(); }

void AAASettings::resetForTesting() {
  initialised_ = false;
  // Clears only the copies in memory; the store is not touched, and the next read through a flag
  // loads it again.
  for (const SettingSlot& slot : slotsInLoadOrder()) slot.flag->value_ = false;
}

void AAASettings::reload() {
  // The mark has to go first, or ensureInitialised would return at once and keep the old store's
  // values. Settings missing from the new store are written into it with their defaults.
  initialised_ = false;
  ensureInitialised();
}

}  // namespace QuorvelStudio
