/*
 * Reads an attribute's stored value, and on a first read writes startingValue to the store,
 * although the method is const.
 */
#include "game/menukit/aaa_menu_screen_item.h"

#include "game/menukit/aaa_menu.h"

namespace QuorvelStudio {

float AAAMenuScreenAttribute::GetCurrentValueFromPrefs(const std::string& prefString) const {
  if (AAAMenu::CheckKeyExistsInPlayerPreference(prefString)) return AAAMenu::GetFloatPlayerPreference(prefString);
  AAAMenu::SetFloatPlayerPreference(prefString, startingValue);
  return startingValue;
}

}  // namespace QuorvelStudio
