#pragma once
// Small helpers the game's screens are built from: boxes placed in their parent, panels, labels
// and buttons in the game's look.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/ui/text.h"

namespace hp {
class AnimatedText;
class AudioClip;
class Button;
class FeedbackPlayer;
class GameObject;
class Image;
class Scene;
class Transform;
class TweenAnimation;
}  // namespace hp

namespace hp::content::ui {

namespace colors {
inline constexpr unsigned kPanel = 0x14202e;
inline constexpr unsigned kAccent = 0xffc83d;
inline constexpr unsigned kButton = 0x2f7de1;
inline constexpr unsigned kButtonAlt = 0x3d4b5e;
inline constexpr unsigned kText = 0xffffff;
inline constexpr unsigned kMuted = 0xa9b7c8;
}  // namespace colors

/// An element anchored at `anchor` of its parent (0,0 top-left .. 1,1 bottom-right), its own
/// `pivot` placed `position` canvas units from there.
GameObject& box(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                Vec2 size);
/// An element filling its parent.
GameObject& fill(Scene& scene, const std::string& name, Transform& parent);

Image& paint(GameObject& object, unsigned rgb, float alpha = 1, float radius = 0);

Text& label(GameObject& object, const std::string& text, float size,
            TextAlignment alignment = TextAlignment::MiddleCenter, unsigned rgb = colors::kText, bool bold = false);
AnimatedText& animatedLabel(GameObject& object, const std::string& text, float size,
                            TextAlignment alignment = TextAlignment::MiddleCenter, unsigned rgb = colors::kText,
                            bool bold = true);

/// A box like `box`, holding a dark rounded backing that follows the width of the text placed in
/// the returned object (which fills it), and hides while that text is empty.
GameObject& backedBox(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                      Vec2 size, float alpha = 0.6f);
/// Points the backing of a `backedBox` at the text that fills it.
void backText(GameObject& textObject, Text& text);

/// A row naming a control: the keys in a chip at its left, `text` beside it. Its children are
/// `name` + "Keys" (the chip, with "KeysText") and `name` + "Trick" (the text).
struct KeyRowLook {
  Vec2 size{360, 26};
  Vec2 chip{150, 24};
  float gap = 12;
  unsigned textColor = colors::kMuted;
  /// The chip and the row grow with the player's text size (rows in a VerticalStack).
  bool growsWithText = false;
  /// With growsWithText: the row's width and its place grow too (rows placed by hand, in columns
  /// that move apart as the text grows).
  bool growsInPlace = false;
};
GameObject& keyRow(Scene& scene, Transform& parent, const std::string& name, Vec2 position, const KeyRowLook& look,
                   const std::string& keys, const std::string& text);
/// The same with keys that follow the player's bindings: `keys` is asked again whenever they
/// may have changed.
GameObject& keyRow(Scene& scene, Transform& parent, const std::string& name, Vec2 position, const KeyRowLook& look,
                   std::function<std::string()> keys, const std::string& text);

/// A rounded button with a label child; clicks play the button sound and then `onClick`.
Button& button(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
               Vec2 size, const std::string& text, unsigned rgb, std::function<void()> onClick);

/// A scale pulse on `object` that grows to `scale` over `duration` and back, for ever.
TweenAnimation& loopingPulse(GameObject& object, Vec3 scale, float duration, Ease ease = kDefaultEase);

/// A feedback player on `object` whose first step plays `clip`.
FeedbackPlayer& soundFeedback(GameObject& object, const std::shared_ptr<const AudioClip>& clip);

}  // namespace hp::content::ui
