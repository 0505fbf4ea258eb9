#pragma once
// Small behaviours of the game's screens: rows that close up when some are hidden, the pause
// panel that follows the game's pause and the tutorial's highlight. (Hints in the words of the
// controls in the player's hands are binding_hint.h's.)
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace hp {
class GameObject;
class RectTransform;
class Text;
class XPTutorial;
}  // namespace hp

namespace hp::content {

/// Lays its active children out top to bottom, `spacing` canvas units apart (more when the player
/// reads larger text), so rows hidden by the unlocks leave no gaps.
class VerticalStack : public Component {
 public:
  float spacing = 30.0f;
  /// When set, this panel's height follows the rows: `panelTop` above them, `panelBottom` below.
  Ref<RectTransform> panel;
  float panelTop = 0.0f;
  float panelBottom = 0.0f;
  void lateUpdate() override;
};

/// Grows a box with the player's text size: its size (and, when asked, its offset) are the
/// authored ones times the text scale, so the text it holds still fits.
class ScaleWithText : public Component {
 public:
  Vec2 baseSize{0, 0};
  Vec2 basePosition{0, 0};
  bool scaleWidth = true;
  bool scalePositionX = false;
  bool scalePositionY = false;
  /// The most the box grows, where the room around it is fixed; the text inside still grows.
  float maxScale = 2.0f;
  /// When set (with `scalePositionX`), the box keeps this right edge as its left edge moves
  /// along: words beside a growing chip take what is left of a row that does not grow.
  float keepRightEdge = 0.0f;
  void lateUpdate() override;
};

/// Shows `panel` exactly while the run is paused.
class PausePanel : public Component {
 public:
  Ref<GameObject> panel;
  void update() override;
};

/// Shows the tutorial's highlight (which sits on the flip control, outside the tutorial's own
/// panel) exactly while the tutorial runs and its panel is up.
class TutorialHighlight : public Component {
 public:
  Ref<XPTutorial> tutorial;
  Ref<GameObject> highlight;
  void update() override;
  void onDisable() override;
};

/// A backing under a line of text, so it reads over bright buildings, snow and fire: the panel's
/// width follows the text (plus `padding` on each side, at most `maxWidth`), and it is hidden
/// while the text is empty or switched off. It sits on the backing object, the text's parent.
class TextBacking : public Component {
 public:
  Ref<Text> text;
  float padding = 14.0f;
  float maxWidth = 1000.0f;
  void lateUpdate() override;
};

/// The game-over panel says whether it ends a run or a replay, and offers the replay only when
/// there is one to watch.
class ReplayPanelState : public Component {
 public:
  Ref<Text> title;
  Ref<GameObject> watchButton;
  /// Also as the panel comes up, so its first frame already says it.
  void onEnable() override { update(); }
  void update() override;
};

}  // namespace hp::content
