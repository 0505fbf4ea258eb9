/*
 * Polls the stored balance every frame and touches the object's Text only when the formatted
 * string differs from the one shown. Objects whose names match neither word are left alone.
 */
#include "game/ride/display_player_data.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/gameflow/number_format.h"
#include "game/persistence/configuration_director.h"

namespace hp {

void DisplayPlayerData::update() {
  const std::string& name = gameObject().name();
  const bool money = name.find("Money") != std::string::npos;
  const bool coins = name.find("Coins") != std::string::npos;
  if (!money && !coins) return;
  auto* text = gameObject().getComponent<Text>();
  if (!text) {
    // The check runs every frame, so the flag limits the warning to one per component.
    if (!warned_) Debug::warning(name + ": no UI text to show the balance on");
    warned_ = true;
    return;
  }
  std::int32_t balance = 0;
  if (money) balance = ConfigurationDirector::Player::Money();
  // Read last, so a name containing both words shows the coins value.
  if (coins) balance = ConfigurationDirector::Player::Coins();
  // The grouped format drops a lone zero; an empty balance label would read as broken.
  const std::string shown = balance == 0 ? std::string("0") : NumberFormat::grouped(balance);
  if (text->text() != shown) text->setText(shown);
}

}  // namespace hp
