/*
 * Both panels work by polling: each update finds the model on show, reads the stats component it
 * carries and formats that into labelled texts. The scooter panel can take its model from a
 * carousel or a menu screen, and lets stored attributes override two of the record's numbers. When
 * no record is found, update returns early and the texts keep what they last showed.
 */
#include "game/ride/stats_panels.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/frontend/menu_script.h"
#include "game/gameflow/number_format.h"
#include "game/menukit/aaa_menu_screen.h"
#include "game/menukit/aaa_widgets.h"
#include "game/persistence/preference_keys.h"
#include "game/ride/item_stats.h"

namespace hp {

namespace {

// An unset text is skipped, so a panel may leave out labels; comparing first avoids setting an
// unchanged text again every frame.
void show(const Ref<Text>& text, const std::string& value) {
  if (Text* t = text.get(); t && t->text() != value) t->setText(value);
}

// A stored attribute when the item has one, otherwise the record's own number.
float attributeOr(const std::string& menu, const std::string& item, const char* attribute, float fallback) {
  if (menu.empty()) return fallback;
  const std::string key = prefkeys::attributeKey(menu, item, attribute);
  return Prefs::hasKey(key) ? Prefs::getFloat(key, fallback) : fallback;
}

}  // namespace

std::string shownPrice(std::int64_t coins) { return coins == 0 ? std::string("0") : NumberFormat::grouped(coins); }

// A set carousel wins outright: if it has no current model the result is null, and the menu screen
// is not tried.
GameObject* BikeStatsUI::describedModel() const {
  if (const MenuScript* carousel = menuScript.get()) return carousel->currentCar.get();
  const QuorvelStudio::AAAMenuScreen* screen = menuScreen.get();
  const QuorvelStudio::AAAMenuScreenItem* item = screen ? screen->shownItem() : nullptr;
  const auto* model = item ? item->itemModelInst.get() : nullptr;
  return model ? &model->gameObject() : nullptr;
}

void BikeStatsUI::update() {
  if (!menuScript && !menuScreen) return;
  GameObject* model = describedModel();
  // On the model itself, or on a part of it (a menu screen's model carries its record inside).
  const VehicleStats* v = model ? model->getComponentInChildren<VehicleStats>(true) : nullptr;
  // Null needs its own flag, because an empty reportedModel_ also means nothing was reported yet.
  // Model A without a record logs once, then no model logs once, then A logs again, since the null
  // replaced it.
  if (!v) {
    // Once per model: the same missing record is not news every frame.
    const bool news = model ? reportedModel_.get() != model : !reportedNone_;
    if (news) {
      Debug::log("v is null for " + gameObject().name());
      Debug::log("men name " + (model ? model->name() : std::string("(none)")));
      reportedModel_ = model;
      reportedNone_ = model == nullptr;
    }
    return;
  }
  // A found record clears both marks, so a later miss is logged again.
  reportedModel_.reset();
  reportedNone_ = false;
  const float speed = attributeOr(attributeMenu, v->itemName, "Speed", v->maximumSpeed);
  const float agility = attributeOr(attributeMenu, v->itemName, "Agility", v->hp);
  show(bikeName, "Name : " + v->itemName);
  show(maxSpeed, "Speed : " + NumberFormat::general(speed));
  show(maxPower, "Agility : " + NumberFormat::general(agility));
  // Grip comes straight from the record; only speed and agility go through the stored attributes.
  show(capacity, "Grip : " + NumberFormat::general(v->engineTorque));
  show(weight, "Weight : " + NumberFormat::general(v->weight) + "kg");
  if (v->nitroTime > 0) show(hasNitro, "Deck :  " + NumberFormat::general(v->nitroTime) + "cm");
  show(cost, "Cost : $ " + shownPrice(v->cost));
}

void RaceStatsUI::awake() {
  if (menuScript) return;
  if (GameObject* found = gameObject().world().findObject("Menu_Manager", true)) {
    menuScript = found->getComponent<MenuScript>();
  }
}

void RaceStatsUI::update() {
  const MenuScript* carousel = menuScript.get();
  const GameObject* model = carousel ? carousel->currentCar.get() : nullptr;
  // Looked up on the model itself, not on its parts as the scooter panel does.
  const LevelStats* level = model ? model->getComponent<LevelStats>() : nullptr;
  if (!level) return;
  show(raceName, "Name : " + level->itemName);
  show(cost, "Cost : $ " + shownPrice(level->cost));
  show(firstPrize, "GOLD : " + shownPrice(level->firstPrize));
  show(secondPrize, "SILVER : " + shownPrice(level->secondPrize));
  show(thirdPrize, "BRONZE : " + shownPrice(level->thirdPrize));
}

}  // namespace hp
