/*
 * Two components that mirror state each frame instead of being told of changes: one joins the
 * stored player, scooter and place choices into a line of text, the other colours tabs by whether
 * their screen object is active. Both compare with what is already shown and write only on a
 * difference.
 */
#include "content/menu/menu_widgets.h"

#include <cctype>
#include <string>

#include "content/hud/ui_pieces.h"
#include "content/menu/menu_ui.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/persistence/preference_keys.h"

namespace hp::content::menu {

namespace {

std::string chosenUpper(std::string_view menu, std::string_view fallback) {
  std::string name = Prefs::getString(prefkeys::selectedItemKey(menu), "");
  if (name.empty()) name = std::string(fallback);
  // The cast keeps a negative char out of toupper, where it would be undefined behaviour.
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

void ChoiceSummary::update() {
  if (!text) return;
  using namespace prefkeys;
  const std::string shown = chosenUpper(kPlayersMenu, kFirstRider) + "  \u00b7  " +
                            chosenUpper(kScootersMenu, kFirstScooter) + "  \u00b7  " +
                            chosenUpper(kPlacesMenu, kFirstPlace);
  if (text->text() != shown) text->setText(shown);
}

void TabHighlight::update() {
  for (Tab& tab : tabs) {
    if (!tab.image || !tab.screen) continue;
    const Color lit = Color::fromRgb(tab.screen->activeSelf() ? ui::colors::kButton : palette::kBack);
    if (tab.image->color != lit) tab.image->color = lit;
  }
}

}  // namespace hp::content::menu
