/*
 * Assembles UI elements in two steps: `box` and `fill` create an object with its RectTransform,
 * then `paint`, `label`, `loopingPulse` and the like add one component to an object that already
 * exists. The larger pieces, such as `keyRow` and `button`, are combinations of these. The
 * functions that build something return a reference to it, so callers can go on adjusting it.
 * `backedBox` needs a matching `backText` call once its text has been made.
 */
#include "content/hud/ui_pieces.h"

#include "content/hud/binding_hint.h"
#include "content/hud/hud_behaviours.h"
#include "content/sounds/game_sounds.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/feedback/feedback_player.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace hp::content::ui {

GameObject& box(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                Vec2 size) {
  GameObject& object = scene.createObject(name, &parent);
  auto& rect = object.addComponent<RectTransform>();
  // Both anchors are the same point, so the element keeps the size given here instead of
  // stretching with its parent.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

GameObject& fill(Scene& scene, const std::string& name, Transform& parent) {
  GameObject& object = scene.createObject(name, &parent);
  object.addComponent<RectTransform>().stretchToParent();
  return object;
}

Image& paint(GameObject& object, unsigned rgb, float alpha, float radius) {
  auto& image = object.addComponent<Image>();
  image.color = Color::fromRgb(rgb, alpha);
  image.cornerRadius = radius;
  return image;
}

GameObject& backedBox(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                      Vec2 size, float alpha) {
  GameObject& backing = box(scene, name + "Backing", parent, anchor, pivot, position, size);
  // Half the height as radius makes the ends round: a 54 high backing gets 27. It ignores the
  // pointer, so it does not block controls under it.
  paint(backing, colors::kPanel, alpha, size.y / 2).raycastTarget = false;
  auto& follow = backing.addComponent<TextBacking>();
  // The given width is only the upper limit for the backing.
  follow.maxWidth = size.x;
  return fill(scene, name, backing.transform());
}

void backText(GameObject& textObject, Text& text) {
  Transform* parent = textObject.transform().parent();
  // Only the direct parent is searched, so `textObject` has to be the object `backedBox` returned.
  // Anywhere else the call just turns wrapping off.
  if (auto* follow = parent ? parent->gameObject().getComponent<TextBacking>() : nullptr) follow->text = &text;
  // One line, exactly as wide as the backing measured it.
  text.wrap = false;
}

GameObject& keyRow(Scene& scene, Transform& parent, const std::string& name, Vec2 position, const KeyRowLook& look,
                   const std::string& keys, const std::string& text) {
  GameObject& row = box(scene, name, parent, {0, 0}, {0, 0}, position, look.size);
  GameObject& chip = box(scene, name + "Keys", row.transform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, look.chip);
  paint(chip, 0xffffff, 0.16f, 6);
  label(fill(scene, name + "KeysText", chip.transform()), keys, 16, TextAlignment::MiddleCenter, colors::kText, true);
  // The text takes what the chip and the gap leave: with the default look it starts at 162 and is
  // 198 wide.
  const float textX = look.chip.x + look.gap;
  GameObject& trick =
      box(scene, name + "Trick", row.transform(), {0, 0.5f}, {0, 0.5f}, {textX, 0}, {look.size.x - textX, look.chip.y});
  label(trick, text, 18, TextAlignment::MiddleLeft, look.textColor);
  if (look.growsWithText) {
    // Larger text gets a larger chip, and the words move along with it.
    auto grow = [](GameObject& object, Vec2 size, Vec2 position, bool width, bool x) {
      auto& scaled = object.addComponent<ScaleWithText>();
      scaled.baseSize = size;
      scaled.basePosition = position;
      scaled.scaleWidth = width;
      scaled.scalePositionX = x;
    };
    // The row changes width and place only with growsInPlace; in a stack its x and width stay as
    // they are.
    grow(row, look.size, position, look.growsInPlace, look.growsInPlace);
    if (look.growsInPlace) row.getComponent<ScaleWithText>()->scalePositionY = true;
    // The chip widens but stays at the row's left edge, which is why the text has to move in x in
    // both modes.
    grow(chip, look.chip, {0, 0}, true, false);
    grow(trick, {look.size.x - textX, look.chip.y}, {textX, 0}, look.growsInPlace, true);
    // Here the row does not widen while its text moves right, so the text is held to the row's
    // right edge, 360 by default.
    if (!look.growsInPlace) trick.getComponent<ScaleWithText>()->keepRightEdge = look.size.x;
  }
  return row;
}

GameObject& keyRow(Scene& scene, Transform& parent, const std::string& name, Vec2 position, const KeyRowLook& look,
                   std::function<std::string()> keys, const std::string& text) {
  // `keys` is asked once for the first text and must be called before it is moved into the binding
  // below.
  GameObject& row = keyRow(scene, parent, name, position, look, keys ? keys() : std::string(), text);
  // The path repeats the names the other overload gives its children, for example
  // "FlipKeys/FlipKeysText" for "Flip". If those names change, the lookup finds nothing and the
  // hint silently keeps its first text.
  if (Transform* chipText = row.transform().find(name + "Keys/" + name + "KeysText")) {
    if (auto* shown = chipText->gameObject().getComponent<Text>()) bindHint(*shown, std::move(keys));
  }
  return row;
}

namespace {
// A template so that `label` gets a Text back and `animatedLabel` an AnimatedText. Labels ignore
// the pointer, which keeps the caption of a button from catching its clicks.
template <class T>
T& styled(T& text, float size, TextAlignment alignment, unsigned rgb, bool bold) {
  text.fontSize = size;
  text.alignment = alignment;
  text.color = Color::fromRgb(rgb);
  text.bold = bold;
  text.raycastTarget = false;
  return text;
}
}  // namespace

Text& label(GameObject& object, const std::string& text, float size, TextAlignment alignment, unsigned rgb, bool bold) {
  return styled(object.addComponent<Text>(text), size, alignment, rgb, bold);
}

AnimatedText& animatedLabel(GameObject& object, const std::string& text, float size, TextAlignment alignment,
                            unsigned rgb, bool bold) {
  auto& animated = object.addComponent<AnimatedText>(AnimatedText::pop());
  animated.setText(text);
  // Styling comes after the preset is copied in, so the caller's size, colour and weight replace
  // the preset's.
  return styled(animated, size, alignment, rgb, bold);
}

Button& button(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
               Vec2 size, const std::string& text, unsigned rgb, std::function<void()> onClick) {
  GameObject& object = box(scene, name, parent, anchor, pivot, position, size);
  paint(object, rgb, 1, 12);
  auto& pressable = object.addComponent<Button>();
  World& world = scene.world();
  // The world is captured by reference and has to outlive the button; `onClick` is copied. An
  // empty `onClick` is allowed and leaves a button that only makes its sound.
  pressable.onClick.subscribe([&world, onClick] {
    playButtonClick(world);
    if (onClick) onClick();
  });
  label(fill(scene, name + "Label", object.transform()), text, 26, TextAlignment::MiddleCenter, colors::kText, true);
  return pressable;
}

TweenAnimation& loopingPulse(GameObject& object, Vec3 scale, float duration, Ease ease) {
  auto& pulse = object.addComponent<TweenAnimation>();
  pulse.kind = TweenAnimationKind::Scale;
  pulse.endValue = scale;
  pulse.duration = duration;
  // Endless loops with Yoyo run back to the start scale instead of jumping there, so a duration of
  // 0.5 gives one full beat a second.
  pulse.loops = -1;
  pulse.loopType = LoopType::Yoyo;
  pulse.ease = ease;
  return pulse;
}

// Callers may add further steps to the returned player, as the tutorial does with its scale punch.
FeedbackPlayer& soundFeedback(GameObject& object, const std::shared_ptr<const AudioClip>& clip) {
  auto& player = object.addComponent<FeedbackPlayer>();
  player.add<SoundFeedback>().clip = clip;
  return player;
}

}  // namespace hp::content::ui
