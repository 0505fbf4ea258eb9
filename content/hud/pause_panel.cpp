#include "content/hud/pause_panel.h"

#include <algorithm>
#include <string>

#include "content/hud/binding_hint.h"
#include "content/hud/controls_screen.h"
#include "content/hud/hud_behaviours.h"
#include "content/hud/trick_controls.h"
#include "content/hud/ui_pieces.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/ride/trick.h"

namespace hp::content {

using namespace ui;

GameObject& buildPausePanel(Scene& scene, Transform& root) {
  GameObject& pauseLayer = fill(scene, "PauseLayer", root);
  GameObject& paused = fill(scene, "PausePanel", pauseLayer.transform());
  paint(paused, 0x000000, 0.5f);
  GameObject& card = box(scene, "PauseCard", paused.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 520});
  paint(card, colors::kPanel, 0.95f, 22);
  label(box(scene, "PauseTitle", card.transform(), {0.5f, 0}, {0.5f, 0}, {0, 18}, {560, 56}), "PAUSED", 44,
        TextAlignment::MiddleCenter, colors::kAccent, true);

  KeyRowLook column;
  column.size = {270, 34};
  column.chip = {124, 30};
  column.gap = 10;
  column.textColor = colors::kText;
  KeyRowLook wide = column;
  wide.size.x = 548;
  float columnY[2] = {84, 84};
  for (const TrickRow* trick : listedTricks()) {
    const int side = trick->modifier ? 1 : 0;
    keyRow(
        scene, card.transform(), "PauseKey_" + std::string(trick->identifier),
        {36.0f + 284.0f * float(side), columnY[side]}, column, [trick] { return keyHint(*trick); },
        std::string(trick->displayName));
    columnY[side] += 40;
  }
  const float keyY = std::max(columnY[0], columnY[1]) + 12;
  keyRow(
      scene, card.transform(), "PauseKey_Pause", {36, keyY}, wide, [] { return actionHint(RideAction::Pause); },
      "Pause and resume");
  keyRow(
      scene, card.transform(), "PauseKey_Restart", {36, keyY + 40}, wide,
      [] { return actionHint(RideAction::Restart); }, "Ride again once the run is over");
  keyRow(
      scene, card.transform(), "PauseKey_MainMenu", {36, keyY + 80}, wide,
      [] { return actionHint(RideAction::MainMenu); }, "Main menu, from here or the run's end");
  keyRow(scene, card.transform(), "PauseKey_Boosts", {36, keyY + 120}, wide, "1  2  3",
         "Boosts from the gear shop (or tap their cards)");
  // The card ends a margin below the buttons.
  card.getComponent<RectTransform>()->sizeDelta.y = keyY + 160 + 26 + 64 + 26;

  button(scene, "ResumeButton", card.transform(), {0.5f, 1}, {0.5f, 1}, {-196, -26}, {184, 64}, "RESUME",
         colors::kButton,
         [] {
           if (XPGameManager* game = XPGameManager::instance.get()) game->TogglePause();
         })
      .focusFirst = true;
  // The keys, the pad, hold or toggle, speed, motion and text size, changed without leaving.
  button(scene, "PauseControlsButton", card.transform(), {0.5f, 1}, {0.5f, 1}, {0, -26}, {184, 64}, "CONTROLS",
         colors::kButtonAlt, [] { openControlsScreen(); });
  button(scene, "PauseMainMenuButton", card.transform(), {0.5f, 1}, {0.5f, 1}, {196, -26}, {184, 64}, "MAIN MENU",
         colors::kButtonAlt, [] {
           if (XPGameManager* game = XPGameManager::instance.get()) game->MainMenu();
         });
  pauseLayer.addComponent<PausePanel>().panel = &paused;
  paused.setActive(false);
  return pauseLayer;
}

}  // namespace hp::content
