/*
 * Supplies the building blocks the menu's screens and dialogs share: fading panels, labelled
 * buttons, cards, a drawn coin and the attribute row. Each helper creates its objects under a
 * given parent and returns the part its caller goes on to configure. Surfaces meant only for show
 * are set to ignore the pointer, so they do not catch presses meant for something else. The
 * attribute row is a template whose parts are renamed at run time, once it has an item to show.
 */
#include "content/menu/menu_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/menukit/aaa_menu_screen_attribute_item.h"

namespace hp::content::menu {

using namespace ui;

namespace {

/// Names a row's parts after the attribute it shows once the screen binds it, so that input
/// timelines and bots can press "UpgradeButton_balance".
class RowNames : public Component {
 public:
  // Checked every frame because the item is bound some time after the row is built. The remembered
  // name makes the renaming happen once per item, and again if the row is given a differently
  // named one.
  void update() override {
    auto* row = gameObject().getComponent<QuorvelStudio::AAAMenuScreenAttributeItem>();
    if (!row || !row->thisItem || row->thisItem->name == named_) return;
    named_ = row->thisItem->name;
    gameObject().setName("Attribute_" + named_);
    if (row->buyUIButton) row->buyUIButton->gameObject().setName("UpgradeButton_" + named_);
  }

 private:
  std::string named_;
};

}  // namespace

TweenAnimation& fadingPanel(Scene& scene, Transform& parent, const std::string& name, bool shown) {
  GameObject& panel = fill(scene, name, parent);
  // Kept inactive until the tween is fully set up, so that it cannot autoplay half configured.
  panel.setActive(false);
  auto& group = panel.addComponent<CanvasGroup>();
  group.alpha = 0;
  auto& fade = panel.addComponent<TweenAnimation>();
  fade.kind = TweenAnimationKind::Fade;
  fade.endAlpha = 1;
  fade.duration = 0.22f;
  fade.ease = Ease::OutQuad;
  // Opacity starts at 0, so a panel built hidden needs more than activation: the returned tween
  // has to be played for it to become visible.
  fade.autoPlay = shown;
  // The tween works on colours, so the group's opacity travels in the alpha channel; the getter's
  // white is a filler that the setter ignores. The copied pointer stays good because group and
  // tween share one object.
  CanvasGroup* target = &group;
  fade.setFadeTarget(
      group, [target] { return Color(1, 1, 1, target->alpha); }, [target](Color c) { target->alpha = c.a; });
  panel.setActive(shown);
  return fade;
}

Button& kitButton(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                  Vec2 size, const std::string& text, unsigned rgb, float fontSize) {
  GameObject& object = box(scene, name, parent, anchor, pivot, position, size);
  paint(object, rgb, 1, 12);
  auto& pressable = object.addComponent<Button>();
  // The caption is a direct child of the button, which is where labelOf() looks for it.
  label(fill(scene, name + "Label", object.transform()), text, fontSize, TextAlignment::MiddleCenter, colors::kText,
        true);
  return pressable;
}

// Looks at direct children only and takes the first that has a Text. A button without one gets a
// Text on its own object, so the returned reference is valid either way.
Text& labelOf(Button& button) {
  for (Transform* child : button.transform().children()) {
    if (auto* text = child->gameObject().getComponent<Text>()) return *text;
  }
  return button.gameObject().addComponent<Text>();
}

GameObject& card(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                 Vec2 size) {
  GameObject& object = box(scene, name, parent, anchor, pivot, position, size);
  // Presses pass through a card by default; dialogFrame() turns this back on for dialogs.
  paint(object, palette::kCard, 0.88f, 18).raycastTarget = false;
  return object;
}

// Everything scales with size. A coin of 50 has a disc with radius 25, a rim 39 wide with radius
// 19.5 and a mark in font size 25; a corner radius of half the width is what makes the squares
// round.
GameObject& coinArt(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                    float size) {
  GameObject& disc = box(scene, name, parent, anchor, pivot, position, {size, size});
  paint(disc, colors::kAccent, 1, size / 2).raycastTarget = false;
  GameObject& rim =
      box(scene, name + "Rim", disc.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size * 0.78f, size * 0.78f});
  paint(rim, 0xe0a92a, 1, size * 0.39f).raycastTarget = false;
  label(fill(scene, name + "Mark", rim.transform()), "C", size * 0.5f, TextAlignment::MiddleCenter, 0x7a5a00, true);
  return disc;
}

Template attributeRowTemplate() {
  return Template("AttributeRow", [](Transform* parent) -> GameObject& {
    // Unlike the dialog templates, this one needs a parent, since the scene is taken from it.
    Scene& scene = parent->gameObject().scene();
    GameObject& root = box(scene, "AttributeRow", *parent, {0, 0}, {0, 0}, {0, 0}, {400, 74});
    auto& row = root.addComponent<QuorvelStudio::AAAMenuScreenAttributeItem>();
    root.addComponent<RowNames>();
    row.titleUIText = &label(box(scene, "Title", root.transform(), {0, 0}, {0, 0}, {0, 0}, {250, 28}), "", 20,
                             TextAlignment::MiddleLeft, colors::kText, true);
    // Ends 64 from the right edge, which leaves room for the 54 wide upgrade button and a gap of
    // 10.
    row.costUIText = &label(box(scene, "Cost", root.transform(), {1, 0}, {1, 0}, {-64, 0}, {130, 28}), "", 17,
                            TextAlignment::MiddleRight, colors::kAccent, true);
    row.descriptionUIText = &label(box(scene, "Description", root.transform(), {0, 0}, {0, 0}, {0, 50}, {330, 22}), "",
                                   15, TextAlignment::MiddleLeft, colors::kMuted);
    GameObject& bar = box(scene, "Value", root.transform(), {0, 0}, {0, 0}, {0, 32}, {330, 14});
    paint(bar, 0x0b1420, 1, 7);
    auto& slider = bar.addComponent<Slider>();
    // The bar only displays the attribute's value; the player must not be able to drag it.
    slider.draggable = false;
    GameObject& fillObject = fill(scene, "Fill", bar.transform());
    paint(fillObject, colors::kAccent, 1, 7).raycastTarget = false;
    slider.fillRect = fillObject.getComponent<RectTransform>();
    row.valueUISlider = &slider;
    row.buyUIButton =
        &kitButton(scene, "UpgradeButton", root.transform(), {1, 0}, {1, 0}, {0, 18}, {54, 48}, "+", palette::kBuy, 30);
    return root;
  });
}

}  // namespace hp::content::menu
