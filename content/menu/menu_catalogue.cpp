/*
 * Turns the economy table, the rosters and the trick table into the items and attribute rows the
 * menu screens show. Each item function walks its source in order, so that order is the order on
 * screen, and passes name, text and cost through item(), then attaches a model. Names stay as they
 * are for lookups and are put in capitals just for display. Apart from seedScooterAttributes,
 * which writes preferences, nothing here stores player data.
 */
#include "content/menu/menu_catalogue.h"

#include "content/hud/trick_controls.h"
#include "content/menu/economy.h"
#include "content/menu/menu_models.h"
#include "content/riders/scooter_model.h"
#include "engine/core/debug.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/rider_roster.h"

namespace hp::content {

namespace {

using QuorvelStudio::AAAMenuScreenAttribute;
using QuorvelStudio::AAAMenuScreenItem;

// A negative result from priceOf means the name has no price. It is logged and turned into 0, and
// item() then marks that entry as unlocked from the start.
std::int32_t price(const std::vector<economy::Price>& table, const std::string& name) {
  const std::int32_t cost = economy::priceOf(table, name);
  if (cost < 0) Debug::warning("No price for " + name + " in the economy table; it is free");
  return cost < 0 ? 0 : cost;
}

// Free and unlocked are one rule here: cost 0 gives unlockedAtStart, any other cost leaves it
// false. The caller still has to set itemModel.
AAAMenuScreenItem item(const std::string& name, const std::string& shown, const std::string& text, std::int32_t cost) {
  AAAMenuScreenItem made;
  made.name = name;
  made.displayName = shown;
  made.displayText = text;
  made.cost = cost;
  made.unlockedAtStart = cost == 0;
  made.isModelAsIcon = true;
  return made;
}

// Works on its own copy. The cast matters because toupper is undefined for negative values, which
// a plain char can hold for bytes beyond ASCII.
std::string upper(std::string text) {
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A rider without a line here gets an empty text and no warning, so a new roster entry needs one
// added.
const char* riderBlurb(const std::string& name) {
  if (name == "Dom") return "Steady and safe. The ramp is his second home.";
  if (name == "Lucy") return "Quick on her feet, quicker in the air.";
  if (name == "Kyle") return "Big spins, bigger landings.";
  if (name == "Anna") return "Flips like a coin and lands like a cat.";
  if (name == "Dawn") return "Up before the sun, riding before breakfast.";
  if (name == "Lee") return "Style first. Every trick counts for more.";
  if (name == "Jai") return "The fastest spinner in town. Tricks score the most.";
  return "";
}

// Texts are matched to upgrades by position, not by name, so reordering the economy's upgrades
// would put titles on the wrong rows. An upgrade beyond the end of the texts shows its attribute
// name and no description; surplus texts are ignored.
std::vector<AAAMenuScreenAttribute> attributes(const std::vector<economy::Upgrade>& upgrades,
                                               const std::vector<std::pair<std::string, std::string>>& texts) {
  std::vector<AAAMenuScreenAttribute> rows;
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    const economy::Upgrade& upgrade = upgrades[i];
    AAAMenuScreenAttribute row;
    row.name = std::string(upgrade.attribute);
    row.title = i < texts.size() ? texts[i].first : row.name;
    row.description = i < texts.size() ? texts[i].second : std::string();
    row.cost = upgrade.cost;
    row.upgradeAmount = upgrade.step;
    row.startingValue = upgrade.minimum;
    row.maximumValue = upgrade.maximum;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

// The list is built on the first call and kept, so its warnings are logged once and later calls
// return the same vector.
const std::vector<MenuTrick>& menuTricks() {
  // Every trick of the table that has to be unlocked, in the order of its price.
  static const std::vector<MenuTrick> tricks = [] {
    std::vector<MenuTrick> all;
    // The outer loop sets the order, which is the price table's own; nothing is sorted here. Table
    // rows sharing an unlock key each get an entry. The loop variable hides the price() function
    // above.
    for (const economy::Price& price : economy::tricks()) {
      for (const TrickRow& row : trickTable()) {
        if (row.unlockKey != price.name) continue;
        std::string touch = trickDisplayName(row.id);
        for (char& c : touch) c = char(std::toupper(static_cast<unsigned char>(c)));
        touch = "the " + touch + " button" + (row.modifier ? " (left thumb)" : "");
        all.push_back({row.id, std::string(row.unlockKey), keyHint(row) + (row.oneButton ? " (a tap)" : ""), touch});
      }
    }
    // A second pass finds tricks with an unlock key but no price. They are left out of the menu,
    // unlike an unpriced rider or scooter, which becomes free.
    for (const TrickRow& row : trickTable()) {
      if (!row.unlockKey.empty() && economy::priceOf(economy::tricks(), row.unlockKey) < 0) {
        Debug::warning("The trick " + std::string(row.unlockKey) + " has no price; the menu does not offer it");
      }
    }
    return all;
  }();
  return tricks;
}

std::vector<AAAMenuScreenItem> riderItems() {
  std::vector<AAAMenuScreenItem> items;
  for (const RiderProfile& look : riderRoster()) {
    AAAMenuScreenItem made =
        item(look.name, upper(look.name), riderBlurb(look.name), price(economy::riders(), look.name));
    made.itemModel = riderIconTemplate(look);
    items.push_back(made);
  }
  return items;
}

std::vector<AAAMenuScreenItem> scooterItems() {
  std::vector<AAAMenuScreenItem> items;
  for (const ScooterLook& look : scooterLooks()) {
    // Any scooter other than the starter and Cyclone falls through to the last text, so a new
    // model needs its own case.
    std::string text = look.name == kScooterName ? "The all-rounder everyone starts on."
                       : look.name == "Cyclone"  ? "Long deck, big wheels: a steady ride that flips faster."
                                                 : "Short and light: the quickest flips and spins of all.";
    AAAMenuScreenItem made = item(look.name, upper(look.name), text, price(economy::scooters(), look.name));
    made.itemModel = scooterIconTemplate(look);
    items.push_back(made);
  }
  return items;
}

std::vector<AAAMenuScreenItem> trickItems() {
  std::vector<AAAMenuScreenItem> items;
  for (const MenuTrick& trick : menuTricks()) {
    const std::string text = "Keys: " + trick.keys + "\nTouch: " + trick.touch + "\n" +
                             std::to_string(trickPoints(trick.trick)) + " points for every frame held";
    // The unlock name came from the price table in menuTricks, so this lookup has an entry to
    // find.
    AAAMenuScreenItem made =
        item(trick.unlockName, upper(trick.unlockName), text, price(economy::tricks(), trick.unlockName));
    made.itemModel = trickIconTemplate(trick.trick, trick.unlockName);
    items.push_back(made);
  }
  return items;
}

std::vector<AAAMenuScreenItem> placeItems() {
  std::vector<AAAMenuScreenItem> items;
  // The price table itself is the list of places, so the cost is taken directly. A name other than
  // City or Beach gets the mountain text.
  for (const economy::Price& place : economy::places()) {
    const std::string name(place.name);
    std::string text = name == "City"    ? "A plaza downtown, a crowd on the benches, trains going by."
                       : name == "Beach" ? "Sun, sand and surf beside the pipe."
                                         : "A bigger pipe high on the mountain: more air, more points.";
    AAAMenuScreenItem made = item(name, upper(name), text, place.cost);
    made.itemModel = placeIconTemplate(name);
    items.push_back(made);
  }
  return items;
}

std::vector<AAAMenuScreenAttribute> riderAttributes() {
  return attributes(economy::riderUpgrades(), {{"BALANCE", "Landings without a trick before the ramp drops"},
                                               {"STAMINA", "How quickly tricks raise the ramp"}});
}

std::vector<AAAMenuScreenAttribute> scooterAttributes() {
  // Agility stands for the flip and speed for the spins; the order must match scooterUpgrades.
  return attributes(economy::scooterUpgrades(),
                    {{"AGILITY", "How fast the flip turns"}, {"SPEED", "How fast the spins turn"}});
}

void seedScooterAttributes() {
  using namespace prefkeys;
  for (const ScooterLook& look : scooterLooks()) {
    for (const auto& [attribute, value] :
         {std::pair{kScooterAgility, look.agility}, std::pair{kScooterSpeed, look.speed}}) {
      const std::string key = attributeKey(kScootersMenu, look.name, attribute);
      // Writing just the absent keys keeps values already raised by upgrades. It also means that a
      // changed starting value in scooterLooks does not reach players who have the key stored.
      if (!Prefs::hasKey(key)) Prefs::setFloat(key, value);
    }
  }
}

}  // namespace hp::content
