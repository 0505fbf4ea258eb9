/*
 * Assembles one shop screen from a ScreenSpec: paging arrows, an info card with its texts and
 * action button, and attribute rows if the spec has any. The widgets are made first and then wired
 * into the AAAMenuScreen component, which is given the items and drives what they show. The whole
 * tree is kept inactive until the wiring is done. The button names set here are the ones the
 * menu's key handling searches for.
 */
#include "content/menu/menu_screen_builder.h"

#include "content/hud/hud_behaviours.h"
#include "content/menu/menu_ui.h"
#include "content/sounds/game_sounds.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/feedback/feedback_player.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menukit/aaa_menu_screen.h"
#include "game/menukit/aaa_widgets.h"

namespace hp::content::menu {

using namespace ui;

QuorvelStudio::AAAMenuScreen& buildMenuScreen(Scene& scene, Transform& panel, ScreenSpec spec) {
  GameObject& root = fill(scene, spec.name, panel);
  // Components added below must not start running while their fields are still unset, so the
  // screen is switched on only at the very end, and only if the spec asks for it.
  root.setActive(false);
  Transform& r = root.transform();

  // The arrows flank the model, which stands at a fixed point of the view.
  kitButton(scene, "ButtonPrev", r, {0.1f, 0.52f}, {0.5f, 0.5f}, {0, 0}, {84, 120}, "\u2190", palette::kBack, 40);
  // The arrows' anchors, 0.1 and 0.52, average 0.31, the horizontal position of
  // kModelViewportPoint. Moving the model means moving both arrows.
  kitButton(scene, "ButtonNext", r, {0.52f, 0.52f}, {0.5f, 0.5f}, {0, 0}, {84, 120}, "\u2192", palette::kBack, 40);

  GameObject& info = card(scene, "InfoCard", r, {1, 0.5f}, {1, 0.5f}, {-32, 10}, {440, 490});
  Transform& c = info.transform();
  // The badge behind the name is what a purchase punches ("ItemImage").
  GameObject& badge = box(scene, "ItemImage", c, {0.5f, 0}, {0.5f, 0}, {0, 16}, {408, 64});
  Image& badgeImage = paint(badge, palette::kCardEdge, 1, 14);
  badgeImage.raycastTarget = false;
  auto& punch = badge.addComponent<FeedbackPlayer>();
  auto& ping = punch.add<SoundFeedback>();
  ping.clip = gameSounds(scene.world()).cash;
  auto& swell = punch.add<ScalePunchFeedback>();
  swell.punch = {0.12f, 0.3f, 0};
  swell.duration = 0.45f;
  swell.withPrevious = true;
  auto& flash = punch.add<ColorFlashFeedback>();
  // The closures copy the image pointer. Image and player sit on the same badge object, so the
  // pointer lasts as long as the feedback that uses it.
  Image* flashed = &badgeImage;
  flash.get = [flashed] { return flashed->color; };
  flash.set = [flashed](const Color& color) { flashed->color = color; };
  flash.flash = Color::fromRgb(colors::kAccent);
  flash.duration = 0.5f;
  flash.withPrevious = true;
  Text& name =
      label(fill(scene, "ItemName", badge.transform()), "", 38, TextAlignment::MiddleCenter, colors::kText, true);
  Text& text = label(box(scene, "ItemText", c, {0.5f, 0}, {0.5f, 0}, {0, 88}, {400, 92}), "", 19,
                     TextAlignment::UpperLeft, colors::kMuted);
  Text& cost = label(box(scene, "ItemCost", c, {0.5f, 0}, {0.5f, 0}, {0, 184}, {400, 32}), "", 24,
                     TextAlignment::MiddleLeft, colors::kAccent, true);
  Button& action =
      kitButton(scene, "BuySelectButton", c, {0.5f, 0}, {0.5f, 0}, {0, 222}, {400, 66}, "", palette::kBuy, 28);
  auto& wrapper = action.gameObject().addComponent<QuorvelStudio::AAAButtonBuy>();
  // The button starts without text; through this label the wrapper can change its caption.
  wrapper.buttonTextLabel = &labelOf(action);

  auto& screen = root.addComponent<QuorvelStudio::AAAMenuScreen>();
  screen.thisMenu.name = spec.name;
  screen.buySelectButton = &wrapper;
  screen.itemImage = &badgeImage;
  screen.itemName = &name;
  screen.itemDisplayText = &text;
  screen.itemCost = &cost;
  screen.loadSceneButton = spec.loadSceneButton;
  screen.isSelectable = spec.selectable;
  screen.setItemSelectedOnShow = spec.selectOnShow;
  // The spec was taken by value, so its lists can be moved out instead of copied; they must not be
  // read afterwards.
  screen.menuScreenItems = std::move(spec.items);
  if (!spec.attributes.empty()) {
    // The rows begin at 306, 18 below the action button's end at 288, and finish at 476, inside
    // the card's height of 490.
    GameObject& rows = box(scene, "Attributes", c, {0.5f, 0}, {0.5f, 0}, {0, 306}, {400, 170});
    rows.addComponent<VerticalStack>().spacing = 84;
    screen.hasAttributesMenu = true;
    screen.attributesHolder = &rows.transform();
    screen.attributesTargetHolder = &rows.transform();
    screen.attributesPrefab = attributeRowTemplate();
    screen.menuScreenAttributes = std::move(spec.attributes);
  }
  root.setActive(spec.active);
  return screen;
}

}  // namespace hp::content::menu
