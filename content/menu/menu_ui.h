#pragma once
// The menu's look, built from the game's UI pieces: panels that fade in and out, the kit's own
// buttons (which sound through the menu manager), headings and the attribute row.
#include <string>

#include "content/hud/ui_pieces.h"
#include "engine/core/math.h"
#include "engine/core/template.h"

namespace hp {
class Button;
class Scene;
class Text;
class Transform;
class TweenAnimation;
}  // namespace hp

namespace hp::content::menu {

namespace palette {
inline constexpr unsigned kCard = 0x14202e;
inline constexpr unsigned kCardEdge = 0x22344a;
inline constexpr unsigned kBuy = 0x2fb36d;
inline constexpr unsigned kNext = 0x2f7de1;
inline constexpr unsigned kBack = 0x3d4b5e;
inline constexpr unsigned kLocked = 0xe4572e;
}  // namespace palette

/// A panel filling its parent that fades its UI group in when shown and out when hidden (the
/// world menu drives it); `shown` panels start visible and fade in at once.
TweenAnimation& fadingPanel(Scene& scene, Transform& parent, const std::string& name, bool shown);

/// A button in the game's look that makes no sound of its own: the menu kit sounds it. Its
/// label is the child "<name>Label".
Button& kitButton(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                  Vec2 size, const std::string& text, unsigned rgb, float fontSize = 26);
Text& labelOf(Button& button);

/// A rounded card of the menu's colour.
GameObject& card(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                 Vec2 size);

/// A gold coin with its mark, `size` across, placed as `box` places things.
GameObject& coinArt(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 pivot, Vec2 position,
                    float size);

/// The row of one attribute: title, price, value bar and its "+" button.
Template attributeRowTemplate();

}  // namespace hp::content::menu
