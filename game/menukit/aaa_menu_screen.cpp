/*
 * Drives one menu screen from the preference store. Enabling it attaches the button listeners,
 * creates the item models and opens on the stored choice; start() builds the attribute rows, and
 * every update() redraws the item at currentSelectedIndex. Paging, choosing and buying therefore
 * only change the index or the store, and the next refresh shows the result. The index may be set
 * from outside, so it is clamped before use. Disabling the screen detaches the listeners and hides
 * the models, which are not its children.
 */
#include "game/menukit/aaa_menu_screen.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/gameflow/xp_game_events.h"
#include "game/menukit/aaa_menu.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_screen_attribute_item.h"
#include "game/menukit/aaa_widgets.h"
#include "game/persistence/preference_keys.h"

namespace QuorvelStudio {

namespace {

// Bits of warnedMissing_, one for each optional widget, so that each absence is reported once and
// not every frame.
constexpr unsigned kMissingImage = 1u << 0;
constexpr unsigned kMissingName = 1u << 1;
constexpr unsigned kMissingText = 1u << 2;
constexpr unsigned kMissingCost = 1u << 3;

// Accepts null for an unconnected part and acts only on a difference, because refresh() calls it
// every frame.
void setActive(const hp::Component* part, bool active) {
  if (part && part->gameObject().activeSelf() != active) part->gameObject().setActive(active);
}

void setText(hp::Text* text, const std::string& value) {
  if (text && text->text() != value) text->setText(value);
}

}  // namespace

bool AAAMenuScreen::isUnlocked(const AAAMenuScreenItem& item) {
  // Read without the typed operation's log line: the screen asks every frame.
  return item.unlockedAtStart || hp::Prefs::getInt(hp::prefkeys::menuKitKey(item.name), 0) == 1;
}

// Clamps a copy of the index and leaves the member alone, so const callers get a valid item even
// before clampIndex() has repaired it: index 7 in a list of three gives the third item. The empty
// list must return first, since the upper bound would otherwise be -1, below the lower one.
const AAAMenuScreenItem* AAAMenuScreen::shownItem() const {
  if (menuScreenItems.empty()) return nullptr;
  const auto index = static_cast<std::size_t>(
      std::clamp<std::int32_t>(currentSelectedIndex, 0, static_cast<std::int32_t>(menuScreenItems.size()) - 1));
  return &menuScreenItems[index];
}

std::string AAAMenuScreen::chosenItemName() const {
  // Screens that select on show also keep a choice, written by chooseShownIfUnlocked(), so they
  // are read here even when isSelectable is false.
  if (!isSelectable && !setItemSelectedOnShow) return {};
  return hp::Prefs::getString(hp::prefkeys::selectedItemKey(thisMenu.name), "");
}

// Ownership is tested first, so a locked item always leads to Buy, even if its name is the stored
// choice. Screens that select on show never return Select, because showing an owned item already
// chooses it.
AAAMenuScreen::Action AAAMenuScreen::actionForShownItem() const {
  const AAAMenuScreenItem* item = shownItem();
  if (!item) return Action::None;
  if (!isUnlocked(*item)) return Action::Buy;
  if (isSelectable && !setItemSelectedOnShow && chosenItemName() != item->name) return Action::Select;
  return Action::None;
}

void AAAMenuScreen::onEnable() { setUp(); }

void AAAMenuScreen::setUp() {
  hp::Debug::log("Doin set up");
  // Must come before any key is built: the choice and the attribute values are stored under this
  // name.
  if (thisMenu.name.empty()) thisMenu.name = gameObject().name();
  thisMenu.menuScreen = &gameObject();

  hp::Debug::log("addimng event lsiter " + gameObject().name());
  // Set-up runs on every enable. Without this, a second visit would add a second listener and one
  // press of Next would move two items.
  detachListeners();
  if (buySelectButton) {
    if (auto* button = buySelectButton->gameObject().getComponent<hp::Button>()) {
      actionButton_ = button;
      actionListener_ = button->onClick.subscribe([this] { BuySelectButtonClicked(); }, this);
    }
  }

  for (hp::Transform* child : transform().children()) {
    const std::string& childName = child->gameObject().name();
    if (childName == "ButtonPrev" && !prevButton) prevButton = child->gameObject().getComponent<hp::Button>();
    if (childName == "ButtonNext" && !nextButton) nextButton = child->gameObject().getComponent<hp::Button>();
  }
  if (menuScreenItems.size() >= 2) {
    if (nextButton) {
      attachedNext_ = nextButton;
      nextListener_ = nextButton->onClick.subscribe([this] { OnNextButtonPressed(); }, this);
    }
    if (prevButton) {
      attachedPrev_ = prevButton;
      prevListener_ = prevButton->onClick.subscribe([this] { OnPrevButtonPressed(); }, this);
    }
  } else {
    if (!warnedFewItems_) {
      warnedFewItems_ = true;
      hp::Debug::warning(
          "The next and previous buttons will not display when you have less than 2 menu screen items on " +
          gameObject().name());
    }
    setActive(nextButton.get(), false);
    setActive(prevButton.get(), false);
  }

  if (AAAMenuManager* manager = AAAMenuManager::instance.get()) {
    manager->currentSelectedMenu = this;
    hp::Debug::log("setting current selcted menu to " + gameObject().name());
  }
  makeModels();

  // Open on the menu's choice, so the rider (or place) being ridden is the first one seen.
  const std::string chosen = chosenItemName();
  // With no match the index stays as it was, so the screen reopens on the item last viewed. If two
  // items share the chosen name, the later one is shown.
  for (std::size_t i = 0; i < menuScreenItems.size(); ++i) {
    if (!chosen.empty() && menuScreenItems[i].name == chosen) currentSelectedIndex = static_cast<std::int32_t>(i);
  }
  if (clampIndex()) announceShown();
}

// Unsubscribes from the buttons remembered at set-up, not from the public references, which may
// have been pointed at other buttons since. Resetting the references makes a repeated call
// harmless.
void AAAMenuScreen::detachListeners() {
  if (hp::Button* button = actionButton_.get()) button->onClick.unsubscribe(actionListener_);
  if (hp::Button* button = attachedNext_.get()) button->onClick.unsubscribe(nextListener_);
  if (hp::Button* button = attachedPrev_.get()) button->onClick.unsubscribe(prevListener_);
  actionButton_.reset();
  attachedNext_.reset();
  attachedPrev_.reset();
}

void AAAMenuScreen::makeModels() {
  AAAMenuManager* manager = AAAMenuManager::instance.get();
  // Without a manager or camera the models are created with no parent.
  hp::Transform* parent = manager && manager->mainCamera ? &manager->mainCamera->transform() : nullptr;
  for (AAAMenuScreenItem& item : menuScreenItems) {
    // Made once and reused on every visit.
    if (!item.isModelAsIcon || !item.itemModel || item.itemModelInst) continue;
    hp::GameObject& model = hp::instantiate(item.itemModel, parent);
    auto* icon = model.getComponent<AAAIconModel>();
    // The instance is stored as an AAAIconModel, so one is added when the template lacks it;
    // otherwise itemModelInst would stay empty and every visit would create another model.
    if (!icon) icon = &model.addComponent<AAAIconModel>();
    // Starts hidden; showModels() turns on the one that belongs to the item on show.
    model.setActive(false);
    item.itemModelInst = icon;
  }
}

void AAAMenuScreen::onDisable() {
  detachListeners();
  // The models hang below the camera, outside this screen: they leave with it.
  for (AAAMenuScreenItem& item : menuScreenItems) setActive(item.itemModelInst.get(), false);
}

void AAAMenuScreen::start() { buildAttributeRows(); }

void AAAMenuScreen::buildAttributeRows() {
  if (rowsBuilt_) return;
  // Set before the loop, so rows that fail are not tried again.
  rowsBuilt_ = true;
  for (AAAMenuScreenAttribute& attribute : menuScreenAttributes) {
    hp::GameObject& made = hp::instantiate(attributesPrefab, attributesTargetHolder.get());
    auto* row = made.getComponent<AAAMenuScreenAttributeItem>();
    if (!row) {
      hp::Debug::error("Menu Attribute called " + attribute.name +
                       " does not have the script AAAMenuScreenAttributeItem attached and set up this will cause an "
                       "error");
      // The attribute is left without a row, and refreshAttributes() passes over it once its key
      // is set.
      continue;
    }
    attribute.instatedPrefab = row;
    const std::string prefix = "Menu Attribute called " + attribute.name +
                               " does not have the script AAAMenuScreenAttributeItem set up correctly this will cause "
                               "an error. Make sure the ";
    // Missing parts are only reported. The row stays in use, and the refresh skips the parts that
    // are null.
    if (!row->titleUIText) hp::Debug::error(prefix + "titleUIText component is connected");
    if (!row->descriptionUIText) hp::Debug::error(prefix + "descriptionUIText component is connected");
    if (!row->valueUISlider) hp::Debug::error(prefix + "valueUISlider component is connected");
  }
}

// Unlike shownItem(), this writes the corrected index back, so the warning does not repeat on the
// next frame: index 5 in a list of three becomes 2. False means the list is empty and there is no
// item to work on.
bool AAAMenuScreen::clampIndex() {
  if (menuScreenItems.empty()) return false;
  const auto last = static_cast<std::int32_t>(menuScreenItems.size()) - 1;
  if (currentSelectedIndex < 0 || currentSelectedIndex > last) {
    const std::int32_t clamped = std::clamp<std::int32_t>(currentSelectedIndex, 0, last);
    hp::Debug::warning(gameObject().name() + ": item index " + std::to_string(currentSelectedIndex) +
                       " is outside the list; showing item " + std::to_string(clamped));
    currentSelectedIndex = clamped;
  }
  return true;
}

void AAAMenuScreen::warnMissingOnce(unsigned bit, const char* what) {
  if (warnedMissing_ & bit) return;
  warnedMissing_ |= bit;
  hp::Debug::warning(
      std::string(" is missing on the AAAMenu Screen. Please drag in an instance from the canvas, you can ignore "
                  "this if you dont want ") +
      what + " to be displayed ");
}

void AAAMenuScreen::logStateOnce(const std::string& state, const std::string& choice, const std::string& item) {
  // Only the latest state is remembered, so going from one item to another and back logs the first
  // one again.
  if (state == loggedState_) return;
  loggedState_ = state;
  hp::Debug::log("checking " + choice);
  hp::Debug::log("equals  " + item);
}

void AAAMenuScreen::update() {
  if (menuScreenItems.empty() || !AAAMenuManager::instance) return;
  refresh();
}

// A locked item leaves the earlier choice in place: paging from an owned item to a locked one
// keeps the owned one chosen. The stored name is compared first because this runs every frame and
// should write only on a change.
void AAAMenuScreen::chooseShownIfUnlocked() {
  const AAAMenuScreenItem* item = shownItem();
  if (!setItemSelectedOnShow || !item || !isUnlocked(*item)) return;
  if (hp::Prefs::getString(hp::prefkeys::selectedItemKey(thisMenu.name), "") == item->name) return;
  AAAMenu::SetNameOfSelectedMenuItem(thisMenu.name, item->name);
}

// Redraws everything for the item on show. Widgets are written only where they differ, and missing
// ones are skipped.
void AAAMenuScreen::refresh() {
  if (!clampIndex()) return;
  // The dereference relies on clampIndex() having returned true, which means the list is not
  // empty.
  const AAAMenuScreenItem& item = *shownItem();
  const bool unlocked = isUnlocked(item);
  chooseShownIfUnlocked();

  if (hp::Transform* holder = attributesHolder.get()) {
    if (holder->gameObject().activeSelf() != hasAttributesMenu) holder->gameObject().setActive(hasAttributesMenu);
  }

  if (hp::Image* image = itemImage.get()) {
    if (image->sprite != item.itemSprite) image->sprite = item.itemSprite;
  } else {
    warnMissingOnce(kMissingImage, "an image");
  }
  if (itemName) {
    setText(itemName.get(), item.displayName);
  } else {
    warnMissingOnce(kMissingName, "an itemName");
  }
  if (itemDisplayText) {
    setText(itemDisplayText.get(), item.displayText);
  } else {
    warnMissingOnce(kMissingText, "an itemDisplayText");
  }
  if (itemCost) {
    const AAAMenuManager* manager = AAAMenuManager::instance.get();
    const std::string currency = manager ? manager->currencyName : std::string("Coins");
    // Owned items show an empty cost. A locked item costing 250 with the default currency reads
    // "Cost: 250 Coins".
    setText(itemCost.get(), unlocked ? std::string() : "Cost: " + std::to_string(item.cost) + " " + currency);
  } else {
    warnMissingOnce(kMissingCost, "an itemCost");
  }

  hp::Text* label = buySelectButton ? buySelectButton->buttonTextLabel.get() : nullptr;
  // Three cases: a locked item offers only the action button, a screen that selects on show offers
  // only the load-scene button for an owned item, and other screens show both.
  if (!unlocked) {
    setActive(loadSceneButton.get(), false);
    setActive(buySelectButton.get(), true);
    setText(label, buyButtonText);
    logStateOnce(item.name + "|locked", chosenItemName(), item.name);
  } else if (setItemSelectedOnShow) {
    setActive(buySelectButton.get(), false);
    setActive(loadSceneButton.get(), true);
    logStateOnce(item.name + "|shown", chosenItemName(), item.name);
  } else {
    setActive(loadSceneButton.get(), true);
    setActive(buySelectButton.get(), true);
    std::string chosen = chosenItemName();
    if (isSelectable) {
      // A selectable menu with no choice yet takes the first owned item it shows. The local copy
      // is updated too, so the label reads as selected in this same frame.
      if (chosen.empty()) {
        hp::Debug::log("not selected anything");
        AAAMenu::SetNameOfSelectedMenuItem(thisMenu.name, item.name);
        chosen = item.name;
      }
      setText(label, chosen == item.name ? selectedButtonText : selectButtonText);
    } else {
      setText(label, unlockedButtonText);
    }
    // The choice is part of the state, so choosing the item on show is logged even though the item
    // has not changed.
    logStateOnce(item.name + "|" + chosen, chosen, item.name);
  }

  showModels();
  refreshAttributes(item, unlocked);
}

void AAAMenuScreen::showModels() {
  const AAAMenuScreenItem* shown = shownItem();
  for (const AAAMenuScreenItem& item : menuScreenItems) {
    // The others are hidden before the shown one is turned on. Items without a model have a null
    // instance, which setActive() ignores.
    if (item.isModelAsIcon && &item != shown) setActive(item.itemModelInst.get(), false);
  }
  if (shown) setActive(shown->itemModelInst.get(), true);
}

void AAAMenuScreen::refreshAttributes(const AAAMenuScreenItem& item, bool unlocked) {
  for (AAAMenuScreenAttribute& attribute : menuScreenAttributes) {
    // The key combines menu, item and attribute, so the same row shows a separate value for each
    // item as the player pages.
    const std::string key = hp::prefkeys::attributeName(thisMenu.name, item.name, attribute.name);
    const float value = attribute.GetCurrentValueFromPrefs(key);
    attribute.prefsName = key;
    AAAMenuScreenAttributeItem* row = attribute.instatedPrefab.get();
    if (!row) continue;
    // Copied after prefsName is set, so the row's copy carries the key of the item now on show.
    row->thisItem = attribute;
    row->prefID = key;
    setText(row->titleUIText.get(), attribute.title);
    setText(row->descriptionUIText.get(), attribute.description);
    setText(row->costUIText.get(), "Cost: " + std::to_string(attribute.cost));
    if (hp::Slider* slider = row->valueUISlider.get()) {
      slider->setMinValue(attribute.startingValue);
      slider->setMaxValue(attribute.maximumValue);
      // Set without notifying, so that this redraw does not count as the player moving the slider.
      slider->setValueWithoutNotify(value);
    }
    // Offered only for an owned item below its maximum (the row hides it at the maximum too).
    setActive(row->buyUIButton.get(), unlocked && value < attribute.maximumValue);
  }
}

// Acts on the item's state at the moment of the click. Buying only opens the dialog, and needs a
// manager; selecting writes the choice to the store, and the label follows at the next refresh.
void AAAMenuScreen::BuySelectButtonClicked() {
  AAAMenuManager* manager = AAAMenuManager::instance.get();
  if (manager) manager->PlaySoundButtonPress();
  const AAAMenuScreenItem* item = shownItem();
  if (!item) {
    hp::Debug::error("This button will not work. There are no menu screen items to load for " + gameObject().name() +
                     " have you added them to the AAAMenuScreen?");
    return;
  }
  switch (actionForShownItem()) {
    case Action::Buy:
      // Passing this screen as the opener lets ShowModal() make the bought item this menu's choice
      // if the screen is selectable.
      if (manager) manager->ShowModal(*item, false, this);
      break;
    case Action::Select: AAAMenu::SetNameOfSelectedMenuItem(thisMenu.name, item->name); break;
    case Action::None: break;
  }
}

// Moves one item and wraps at both ends: with three items, Next from index 2 gives 0 and Prev from
// 0 gives 2. Clamping first means the step starts from a valid index.
void AAAMenuScreen::step(int direction) {
  if (!clampIndex()) return;
  const auto last = static_cast<std::int32_t>(menuScreenItems.size()) - 1;
  if (direction > 0) {
    currentSelectedIndex = currentSelectedIndex >= last ? 0 : currentSelectedIndex + 1;
  } else {
    currentSelectedIndex = currentSelectedIndex <= 0 ? last : currentSelectedIndex - 1;
  }
  // The choice is stored before the announcement, so a listener that reads it finds the new item.
  chooseShownIfUnlocked();
  announceShown();
}

// The event carries only whether the item is unlocked, not which one it is. Without a hub nothing
// is announced.
void AAAMenuScreen::announceShown() {
  const AAAMenuScreenItem* item = shownItem();
  hp::XPGameEvents* hub = hp::XPGameEvents::instance.get();
  if (item && hub) hub->ItemSelectedInMenu(isUnlocked(*item));
}

void AAAMenuScreen::OnNextButtonPressed() {
  if (AAAMenuManager* manager = AAAMenuManager::instance.get()) manager->PlaySoundButtonPress();
  // The button reference may be empty when this is called directly, so the log falls back to the
  // screen's own name.
  hp::Debug::log("Next pressed " + (nextButton ? nextButton->gameObject().name() : gameObject().name()));
  step(+1);
}

void AAAMenuScreen::OnPrevButtonPressed() {
  if (AAAMenuManager* manager = AAAMenuManager::instance.get()) manager->PlaySoundButtonPress();
  hp::Debug::log("Prev pressed " + (prevButton ? prevButton->gameObject().name() : gameObject().name()));
  step(-1);
}

}  // namespace QuorvelStudio
