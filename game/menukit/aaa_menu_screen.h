#pragma once
// A menu screen shows one item of a list at a time (a rider, a scooter, a trick, a place), pages
// through the list with Next and Previous, and offers one action button whose label tells the
// item's state: "Buy" when locked, "Select" when owned but not the menu's choice, "Selected" for
// the choice, "Unlocked" on screens whose items are not chosen. Items may carry attribute rows
// with sliders and their own upgrade buttons. The whole display is refreshed every frame from
// the store.
//
// Every screen keys its choice and its attributes by its own menu name (`thisMenu.name`), never
// by whichever screen was enabled last; a screen that is not selectable chooses nothing. Paging
// announces the item that comes into view.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "game/menukit/aaa_menu_screen_item.h"

namespace hp {
class Button;
class Image;
class Text;
class Transform;
}  // namespace hp

namespace QuorvelStudio {

class AAAButton;

class AAAMenuScreen : public hp::Component {
 public:
  /// An empty name becomes the object's name at set-up.
  AAAMenuItem thisMenu;
  /// The unlocked item on show is the menu's choice; unlocked items show the load-scene button
  /// instead of the action button.
  bool setItemSelectedOnShow = false;
  /// Found among the direct children ("ButtonPrev", "ButtonNext") when not set.
  hp::Ref<hp::Button> prevButton;
  hp::Ref<hp::Button> nextButton;
  /// Shown only for unlocked items.
  hp::Ref<hp::Button> loadSceneButton;
  hp::Ref<hp::Image> itemImage;
  hp::Ref<hp::Text> itemName;
  hp::Ref<hp::Text> itemDisplayText;
  hp::Ref<hp::Text> itemCost;
  hp::Ref<AAAButton> buySelectButton;
  std::string buyButtonText = "Buy";
  std::string selectButtonText = "Select";
  std::string selectedButtonText = "Selected";
  std::string unlockedButtonText = "Unlocked";
  hp::Ref<hp::Transform> attributesHolder;
  hp::Ref<hp::Transform> attributesTargetHolder;
  /// One attribute row (an object carrying an AAAMenuScreenAttributeItem).
  hp::Template attributesPrefab;
  std::int32_t currentSelectedIndex = 0;
  bool hasAttributesMenu = false;
  bool isSelectable = false;
  std::vector<AAAMenuScreenItem> menuScreenItems;
  std::vector<AAAMenuScreenAttribute> menuScreenAttributes;

  void OnNextButtonPressed();
  void OnPrevButtonPressed();
  void BuySelectButtonClicked();

  /// The item on show; null for a screen without items.
  const AAAMenuScreenItem* shownItem() const;
  /// Owned (bought flag exactly 1) or unlocked from the start.
  static bool isUnlocked(const AAAMenuScreenItem& item);
  /// The stored choice of this menu; empty when none (or when the screen is not selectable).
  std::string chosenItemName() const;
  /// What the action button does for the item on show, decided from the item's state rather
  /// than from the label, which may still show last frame's item.
  enum class Action { None, Buy, Select };
  Action actionForShownItem() const;

  void onEnable() override;
  void start() override;
  void update() override;
  void onDisable() override;

 private:
  void setUp();
  void detachListeners();
  void makeModels();
  void buildAttributeRows();
  void refresh();
  void refreshAttributes(const AAAMenuScreenItem& item, bool unlocked);
  void showModels();
  /// Brings the index back inside the list, saying so once.
  bool clampIndex();
  void step(int direction);
  void chooseShownIfUnlocked();
  void announceShown();
  void logStateOnce(const std::string& state, const std::string& choice, const std::string& item);
  void warnMissingOnce(unsigned bit, const char* what);

  hp::Event<>::SubscriptionId actionListener_ = 0;
  hp::Event<>::SubscriptionId nextListener_ = 0;
  hp::Event<>::SubscriptionId prevListener_ = 0;
  hp::Ref<hp::Button> actionButton_;
  hp::Ref<hp::Button> attachedNext_;
  hp::Ref<hp::Button> attachedPrev_;
  bool rowsBuilt_ = false;
  bool warnedFewItems_ = false;
  unsigned warnedMissing_ = 0;
  std::string loggedState_;
};

}  // namespace QuorvelStudio
