/*
 * Builds small menu scenes in code, so that a test can press buttons and read labels without a
 * scene asset. SetUp puts the events hub and the manager in place, then `screen` assembles one
 * object tree per call and hands back raw pointers to its parts. The item and attribute helpers
 * fill plain data that `screen` moves into the component. Dialogs and attribute rows are
 * templates, so their objects exist only once a template has run, and `openDialog` and `row` look
 * them up afterwards.
 */
#pragma once
// A small menu: a manager with a buy dialog template, the events hub, and screens built the way
// the game builds them (paging buttons as children, an action button with its label, item
// labels, an attribute area with a row template).
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/gameflow/xp_game_events.h"
#include "game/menukit/aaa_menu_manager.h"
#include "game/menukit/aaa_menu_screen.h"
#include "game/menukit/aaa_menu_screen_attribute_item.h"
#include "game/menukit/aaa_modal_buy.h"
#include "game/menukit/aaa_widgets.h"
#include "tests/game/menukit/menu_kit_fixture.h"

namespace hp::test {

using QuorvelStudio::AAAMenuScreen;
using QuorvelStudio::AAAMenuScreenAttribute;
using QuorvelStudio::AAAMenuScreenItem;
using QuorvelStudio::AAAModalBuy;

// The three texts are derived from one name but differ, so a test can tell which one a label
// shows: "Anna" gives "Anna shown" and "About Anna", while the stored keys use the bare "Anna".
inline AAAMenuScreenItem menuItem(const std::string& name, std::int32_t cost, bool unlockedAtStart = false) {
  AAAMenuScreenItem item;
  item.name = name;
  item.displayName = name + " shown";
  item.displayText = "About " + name;
  item.cost = cost;
  item.unlockedAtStart = unlockedAtStart;
  return item;
}

// The numbers go in the order cost, start, maximum, step: `menuAttribute("balance", 40, 1, 5, 1)`
// costs 40, starts at 1, may reach 5 and has an upgrade amount of 1.
inline AAAMenuScreenAttribute menuAttribute(const std::string& name, std::int32_t cost, float start, float max,
                                            float step) {
  AAAMenuScreenAttribute attribute;
  attribute.name = name;
  attribute.title = name + " title";
  attribute.cost = cost;
  attribute.startingValue = start;
  attribute.maximumValue = max;
  attribute.upgradeAmount = step;
  return attribute;
}

/// The parts of one built screen, for a test to press and read.
struct BuiltScreen {
  // Non-owning pointers into the world's objects, usable only as long as those objects live.
  AAAMenuScreen* screen = nullptr;
  Button* next = nullptr;
  Button* prev = nullptr;
  Button* action = nullptr;
  Text* label = nullptr;
  Text* cost = nullptr;
  Text* name = nullptr;
  Button* load = nullptr;
  GameObject* object() const { return &screen->gameObject(); }
};

class MenuScreenTest : public MenuKitTest {
 protected:
  void SetUp() override {
    MenuKitTest::SetUp();
    make("Events").addComponent<XPGameEvents>();
    kit = &manager();
    // Assigned before a test builds its first screen, so that pressing Buy on a locked item has a
    // dialog to open.
    kit->modalBuyPrefab = buyDialog();
  }

  /// A dialog with its three messages, Buy and Close.
  static Template buyDialog() {
    // The lambda captures nothing and runs at each instantiation, under the parent it is given.
    // The messages and buttons hang below the root, so the dialog can be destroyed as one object.
    return Template("BuyDialog", [](Transform* parent) -> GameObject& {
      GameObject& root = GameObject::create("BuyDialog", parent);
      auto& dialog = root.addComponent<QuorvelStudio::AAAModalBuy>();
      dialog.areYouSureTextLabel = &GameObject::create("Sure", &root.transform()).addComponent<Text>("Sure?");
      dialog.notEnoughFundsTextLabel = &GameObject::create("Poor", &root.transform()).addComponent<Text>("Too few");
      dialog.itemBoughtText = &GameObject::create("Bought", &root.transform()).addComponent<Text>("Bought");
      dialog.buyButton = &GameObject::create("BuyButton", &root.transform()).addComponent<Button>();
      dialog.closeButton = &GameObject::create("CloseButton", &root.transform()).addComponent<Button>();
      return root;
    });
  }

  /// A row with its texts, slider and buy button.
  static Template attributeRow() {
    // The texts start empty, so what a test reads from them was written by the row or its screen,
    // for example "Cost: 40" for a cost of 40.
    return Template("Row", [](Transform* parent) -> GameObject& {
      GameObject& root = GameObject::create("Row", parent);
      auto& row = root.addComponent<QuorvelStudio::AAAMenuScreenAttributeItem>();
      row.titleUIText = &GameObject::create("Title", &root.transform()).addComponent<Text>();
      row.descriptionUIText = &GameObject::create("Description", &root.transform()).addComponent<Text>();
      row.costUIText = &GameObject::create("Cost", &root.transform()).addComponent<Text>();
      row.valueUISlider = &GameObject::create("Slider", &root.transform()).addComponent<Slider>();
      row.buyUIButton = &GameObject::create("RowBuy", &root.transform()).addComponent<Button>();
      return root;
    });
  }

  /// A screen named `name`, built inactive and then shown (as the game shows its screens).
  BuiltScreen screen(const std::string& name, std::vector<AAAMenuScreenItem> items, bool selectable,
                     std::vector<AAAMenuScreenAttribute> attributes = {}, bool active = true) {
    BuiltScreen built;
    GameObject& object = make(name);
    // Inactive during assembly, so the screen component is not enabled before its buttons, texts
    // and item list are in place.
    object.setActive(false);
    Transform& root = object.transform();
    // The paging buttons are handed to the screen through no field, only by being its children
    // under these fixed names, which carry no screen prefix unlike the other parts.
    built.next = &make("ButtonNext", &root).addComponent<Button>();
    built.prev = &make("ButtonPrev", &root).addComponent<Button>();
    GameObject& actionObject = make(name + "Action", &root);
    built.action = &actionObject.addComponent<Button>();
    // The screen is given this wrapper, while tests press the plain Button on the same object;
    // both must stay on `actionObject`.
    auto& wrapper = actionObject.addComponent<QuorvelStudio::AAAButton>();
    built.label = &make(name + "ActionLabel", &actionObject.transform()).addComponent<Text>();
    wrapper.buttonTextLabel = built.label;
    built.load = &make(name + "Load", &root).addComponent<Button>();
    built.cost = &make(name + "Cost", &root).addComponent<Text>();
    built.name = &make(name + "Name", &root).addComponent<Text>();

    auto& screen = object.addComponent<AAAMenuScreen>();
    screen.buySelectButton = &wrapper;
    screen.loadSceneButton = built.load;
    screen.itemCost = built.cost;
    screen.itemName = built.name;
    screen.itemDisplayText = &make(name + "Text", &root).addComponent<Text>();
    screen.itemImage = &make(name + "Image", &root).addComponent<Image>();
    screen.isSelectable = selectable;
    screen.menuScreenItems = std::move(items);
    // Without attributes no holder or row template is set up, and the attribute list stays empty.
    if (!attributes.empty()) {
      screen.hasAttributesMenu = true;
      GameObject& holder = make(name + "Attributes", &root);
      // One transform serves as both holders.
      screen.attributesHolder = &holder.transform();
      screen.attributesTargetHolder = &holder.transform();
      screen.attributesPrefab = attributeRow();
      screen.menuScreenAttributes = std::move(attributes);
    }
    built.screen = &screen;
    // With `active` false the caller gets a fully wired screen that has not been shown yet, and
    // can change fields before activating it.
    if (active) object.setActive(true);
    return built;
  }

  // `at` throws on a screen built without attributes instead of reading past the end. Run frames
  // before asking for a row, and check the result for null before using it.
  QuorvelStudio::AAAMenuScreenAttributeItem* row(const BuiltScreen& built, std::size_t index) {
    return built.screen->menuScreenAttributes.at(index).instatedPrefab.get();
  }
  /// The buy dialog open in the scene, if any.
  AAAModalBuy* openDialog() { return world->findObjectOfType<AAAModalBuy>(); }
  int dialogCount() { return static_cast<int>(world->findObjectsOfType<AAAModalBuy>().size()); }

  // Set in SetUp and not owned here; tests use it to see which screen the manager holds as
  // current.
  QuorvelStudio::AAAMenuManager* kit = nullptr;
};

}  // namespace hp::test
