/*
 * Builds the tutorial's objects and hands them to an XPTutorial component, which receives the
 * texts, the ring, the rider and the two feedback players as plain pointers. The instruction box
 * and the verdict live under a panel that fills `root`, while the ring is a child of the flip
 * control, outside that panel. A TutorialHighlight on the panel therefore holds both the logic and
 * the ring.
 */
#include "content/hud/tutorial_panel.h"

#include "content/hud/hud_behaviours.h"
#include "content/hud/ui_pieces.h"
#include "content/sounds/game_sounds.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/feedback/feedback_player.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/gameflow/xp_tutorial.h"
#include "game/ride/scooter_controller.h"

namespace hp::content {

using namespace ui;

TutorialPanel buildTutorialPanel(Scene& scene, Transform& root, GameObject& flipControl, bool touch,
                                 ScooterController* rider) {
  const GameSounds& sounds = gameSounds(scene.world());
  TutorialPanel out;
  GameObject& tutorial = fill(scene, "Tutorial", root);
  out.panel = &tutorial;
  GameObject& infoBox =
      box(scene, "TutorialInfoPanel", tutorial.transform(), {0.5f, 0}, {0.5f, 0}, {0, 160}, {860, 56});
  paint(infoBox, colors::kPanel, 0.7f, 14);
  Text& info =
      label(fill(scene, "TutorialInfo", infoBox.transform()), "", 26, TextAlignment::MiddleCenter, colors::kText, true);
  GameObject& verdictBox =
      backedBox(scene, "TutorialVerdict", tutorial.transform(), {0.5f, 0}, {0.5f, 0}, {0, 222}, {400, 54}, 0.72f);
  Text& verdict = label(verdictBox, "", 40, TextAlignment::MiddleCenter, 0x7dff8a, true);
  backText(verdictBox, verdict);

  // A ring round the touch button; on the desktop a bar over the hint's key chip.
  const Vec2 flipSize = flipControl.getComponent<RectTransform>()->sizeDelta;
  // On touch the ring overhangs the button by 18 units a side, so a 108 square gets a 144 ring
  // with radius 72, a full circle. The desktop numbers fit a default KeyRowLook: the chip's centre
  // is 75 from the left of a 360 wide row, which is 105 left of the row's centre.
  GameObject& ring = box(scene, "TutorialHighlight", flipControl.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                         touch ? Vec2(0) : Vec2(-105, 0), touch ? flipSize + Vec2(36) : Vec2(160, 30));
  paint(ring, 0xffc83d, 0.4f, touch ? flipSize.x / 2 + 18 : 8).raycastTarget = false;
  loopingPulse(ring, Vec3(1.18f, 1.18f, 1), 0.5f).autoPlay = false;

  auto& logic = tutorial.addComponent<XPTutorial>();
  logic.info = &info;
  logic.infoToo = &verdict;
  logic.banner = &infoBox;
  logic.button = &ring;
  logic.scoot = rider;
  logic.tutGoodFeedback = &soundFeedback(verdict.gameObject(), sounds.good);
  logic.tutGoodFeedback->add<ScalePunchFeedback>().duration = 0.3f;
  logic.tutBadFeedback = &soundFeedback(infoBox, sounds.wrong);
  logic.tutBadFeedback->add<ScalePunchFeedback>().duration = 0.3f;
  out.logic = &logic;

  auto& highlight = tutorial.addComponent<TutorialHighlight>();
  highlight.tutorial = &logic;
  highlight.highlight = &ring;
  // Switching the panel off would not hide the ring, so it starts hidden by itself.
  ring.setActive(false);
  return out;
}

}  // namespace hp::content
