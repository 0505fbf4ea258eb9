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
#include "engine/ui/text.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/ride/trick.h"

namespace hp::content {

using namespace ui;

namespace {

constexpr float kCardWidth = 620;
constexpr float kColumnX = 36, kColumnStep = 284, kRowStep = 40;
constexpr float kButtonWidth = 140, kButtonHeight = 64, kButtonGap = 10, kButtonMargin = 26;

/// Everything on the card grows and moves apart with the player's text size, so the larger text
/// still fits its chips, rows and buttons (the card stays on a 720-unit-high screen at 150 %).
GameObject& growing(GameObject& object, Vec2 position, Vec2 size) {
  auto& scaled = object.addComponent<ScaleWithText>();
  scaled.baseSize = size;
  scaled.basePosition = position;
  scaled.scalePositionX = scaled.scalePositionY = true;
  return object;
}

std::string boostKeys() {
  std::string keys;
  for (int i = 0; i < kBoostActionCount; ++i) {
    if (!keys.empty()) keys += "  ";
    keys += actionHint(*boostAction(std::size_t(i)));
  }
  return keys;
}

}  // namespace

GameObject& buildPausePanel(Scene& scene, Transform& root) {
  GameObject& pauseLayer = fill(scene, "PauseLayer", root);
  GameObject& paused = fill(scene, "PausePanel", pauseLayer.transform());
  paint(paused, 0x000000, 0.5f);
  GameObject& card = box(scene, "PauseCard", paused.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCardWidth, 0});
  paint(card, colors::kPanel, 0.95f, 22);
  label(
      growing(box(scene, "PauseTitle", card.transform(), {0.5f, 0}, {0.5f, 0}, {0, 18}, {560, 56}), {0, 18}, {560, 56}),
      "PAUSED", 44, TextAlignment::MiddleCenter, colors::kAccent, true);

  // Two columns: the plain tricks on the left, the grabs on the right, and under them the run's
  // own keys, two to a row.
  KeyRowLook column;
  column.size = {270, 34};
  column.chip = {124, 30};
  column.gap = 10;
  column.textColor = colors::kText;
  column.growsWithText = column.growsInPlace = true;
  const auto at = [](int side, float y) { return Vec2{kColumnX + kColumnStep * float(side), y}; };
  float columnY[2] = {84, 84};
  for (const TrickRow* trick : listedTricks()) {
    const int side = trick->modifier ? 1 : 0;
    keyRow(
        scene, card.transform(), "PauseKey_" + std::string(trick->identifier), at(side, columnY[side]), column,
        [trick] { return keyHint(*trick); }, std::string(trick->displayName));
    columnY[side] += kRowStep;
  }
  const float keyY = std::max(columnY[0], columnY[1]) + 12;
  keyRow(
      scene, card.transform(), "PauseKey_Pause", at(0, keyY), column, [] { return actionHint(RideAction::Pause); },
      "Pause");
  keyRow(
      scene, card.transform(), "PauseKey_MainMenu", at(1, keyY), column,
      [] { return actionHint(RideAction::MainMenu); }, "Main menu");
  keyRow(
      scene, card.transform(), "PauseKey_Restart", at(0, keyY + kRowStep), column,
      [] { return actionHint(RideAction::Restart); }, "Ride again");
  keyRow(scene, card.transform(), "PauseKey_Boosts", at(1, keyY + kRowStep), column, boostKeys, "Boosts");
  // The card ends a margin below the buttons.
  const float height = keyY + 2 * kRowStep + kButtonMargin + kButtonHeight + kButtonMargin;
  card.addComponent<ScaleWithText>().baseSize = {kCardWidth, height};

  // Resume, ride again, the controls (keys, pad, hold or toggle, speed, motion and text size,
  // changed without leaving) and the main menu, in a row along the bottom.
  const auto action = [&](const char* name, const char* text, int place, unsigned colour,
                          std::function<void()> act) -> Button& {
    const Vec2 position{(kButtonWidth + kButtonGap) * (float(place) - 1.5f), -kButtonMargin};
    const Vec2 size{kButtonWidth, kButtonHeight};
    Button& b =
        button(scene, name, card.transform(), {0.5f, 1}, {0.5f, 1}, position, size, text, colour, std::move(act));
    growing(b.gameObject(), position, size);
    if (auto* shown = b.gameObject().getComponentInChildren<Text>()) shown->fontSize = 21;
    return b;
  };
  action("ResumeButton", "RESUME", 0, colors::kButton, [] {
    if (XPGameManager* game = XPGameManager::instance.get()) game->TogglePause();
  }).focusFirst = true;
  action("PauseRideAgainButton", "RIDE AGAIN", 1, colors::kButtonAlt, [] {
    if (XPGameManager* game = XPGameManager::instance.get()) game->RideAgain();
  });
  action("PauseControlsButton", "CONTROLS", 2, colors::kButtonAlt, [] { openControlsScreen(); });
  action("PauseMainMenuButton", "MAIN MENU", 3, colors::kButtonAlt, [] {
    if (XPGameManager* game = XPGameManager::instance.get()) game->MainMenu();
  });
  pauseLayer.addComponent<PausePanel>().panel = &paused;
  paused.setActive(false);
  return pauseLayer;
}

}  // namespace hp::content
