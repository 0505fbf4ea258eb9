/*
 * Feeds hand-built input frames to chooseTrick and compares the trick, speed step, pause point and
 * animation speed it returns, with no game world involved. The first test pins down chosen key and
 * button combinations, and the last one walks trickTable itself, deriving the input for a row from
 * the row's own fields. Unlocks reach the chooser as a callback in the input frame, so a test
 * decides freely what the player owns.
 */
#include "game/ride/trick_input.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace hp {
namespace {

// One case: the input, the unlock names the player owns, and the four values expected back. Where
// no trick is expected, the pause point is -1 and the animation speed 1.
struct InputRow {
  const char* what;
  TrickInputFrame input;
  std::set<std::string> unlocks;
  Trick trick;
  SpeedStep step;
  float pausePoint;
  float animSpeed;
};

// The flags come in the order W, S, A, D, mouse, airborne, so keys(0, 1, 0, 0, 1, 1) is S with the
// mouse in the air. The table passes 0 and 1 to keep its columns short.
TrickInputFrame keys(bool up, bool down, bool left, bool right, bool mouse, bool air, bool overUI = false,
                     std::string button = "") {
  TrickInputFrame in;
  in.up = up;
  in.down = down;
  in.left = left;
  in.right = right;
  in.mouse = mouse;
  in.airborne = air;
  in.pointerOverUI = overUI;
  in.button = std::move(button);
  return in;
}

// The flip has no name in this set because it needs no unlock.
const std::set<std::string> kAll = {"Horizontal", "No Footer", "Superman", "Tail Grab",
                                    "One Hander", "Tail Spin", "No Hander"};

TEST(TrickInput, RowsAreTriedInOrderAndTheFirstMatchWins) {
  using S = SpeedStep;
  // The ramp and air pairs show that the W key flips without being airborne, while the flip button
  // and the other tricks tried on the ramp give nothing. A pointer over the UI blocks the flip on
  // W alone, but W with the mouse still gives NO_FOOTER. With Superman locked, S alone does not
  // slip into Tail Grab even though that is owned, because Tail Grab also wants the mouse.
  const InputRow rows[] = {
      {"W on the ramp still flips", keys(1, 0, 0, 0, 0, 0), {}, Trick::ROTATE_VERTICAL, S::Vertical, 0.5f, 1},
      {"W and A: the flip wins", keys(1, 0, 1, 0, 0, 1), kAll, Trick::ROTATE_VERTICAL, S::Vertical, 0.5f, 1},
      {"W over the UI picks nothing", keys(1, 0, 0, 0, 0, 1, true), kAll, Trick::NONE, S::None, -1, 1},
      {"W over the UI with the mouse", keys(1, 0, 0, 0, 1, 1, true), kAll, Trick::NO_FOOTER, S::Vertical, 0.5f, 2},
      {"flip button in the air",
       keys(0, 0, 0, 0, 0, 1, false, "ROTATE_VERTICAL"),
       {},
       Trick::ROTATE_VERTICAL,
       S::Vertical,
       0.5f,
       1},
      {"flip button on the ramp", keys(0, 0, 0, 0, 0, 0, false, "ROTATE_VERTICAL"), {}, Trick::NONE, S::None, -1, 1},
      {"A spins once unlocked", keys(0, 0, 1, 0, 0, 1), kAll, Trick::ROTATE_HORIZONTAL, S::Horizontal, 0.5f, 1},
      {"A on the ramp", keys(0, 0, 1, 0, 0, 0), kAll, Trick::NONE, S::None, -1, 1},
      {"S with Superman locked falls through", keys(0, 1, 0, 0, 0, 1), {"Tail Grab"}, Trick::NONE, S::None, -1, 1},
      {"S with Superman", keys(0, 1, 0, 0, 0, 1), {"Superman"}, Trick::SUPERMAN, S::Vertical, 0.5f, 2},
      {"S and mouse", keys(0, 1, 0, 0, 1, 1), kAll, Trick::TAIL_GRAB, S::Vertical, 0.5f, 1},
      {"A and mouse", keys(0, 0, 1, 0, 1, 1), kAll, Trick::ONE_HANDER, S::Horizontal, 0.2f, 2},
      {"D", keys(0, 0, 0, 1, 0, 1), kAll, Trick::TAIL_WHIP, S::None, 0.5f, 1},
      {"D and mouse", keys(0, 0, 0, 1, 1, 1), kAll, Trick::NO_HANDER, S::Horizontal, 0.2f, 2},
      {"Superman button",
       keys(0, 0, 0, 0, 0, 1, false, "SUPERMAN"),
       {"Superman"},
       Trick::SUPERMAN,
       S::Vertical,
       0.5f,
       2},
      {"Superman button on the ramp", keys(0, 0, 0, 0, 0, 0, false, "SUPERMAN"), kAll, Trick::NONE, S::None, -1, 1},
      {"tail whip button locked",
       keys(0, 0, 0, 0, 0, 1, false, "TAIL_WHIP"),
       {"Tail Grab"},
       Trick::NONE,
       S::None,
       -1,
       1},
  };
  for (const InputRow& row : rows) {
    TrickInputFrame in = row.input;
    // The callback holds a reference to this set, so the set has to live until chooseTrick has
    // returned.
    const std::set<std::string> owned = row.unlocks;
    in.unlocked = [&owned](std::string_view name) { return owned.count(std::string(name)) > 0; };
    const TrickChoice choice = chooseTrick(in);
    EXPECT_EQ(choice.trick, row.trick) << row.what;
    EXPECT_EQ(choice.step, row.step) << row.what;
    EXPECT_EQ(choice.pausePoint, row.pausePoint) << row.what;
    EXPECT_EQ(choice.animSpeed, row.animSpeed) << row.what;
  }
}

// The unlocked callback is left empty here, which has to count as owning nothing rather than be
// called.
TEST(TrickInput, WithoutAnUnlockCheckOnlyTheFlipIsAvailable) {
  EXPECT_EQ(chooseTrick(keys(0, 1, 0, 0, 0, 1)).trick, Trick::NONE);
  EXPECT_EQ(chooseTrick(keys(1, 0, 0, 0, 0, 1)).trick, Trick::ROTATE_VERTICAL);
}

}  // namespace
}  // namespace hp

namespace hp {
namespace {

TEST(TrickTable, EveryRowIsReachedByItsOwnKeysAndItsOwnButtonAlone) {
  std::set<std::string> identifiers, unlocks;
  for (const TrickRow& row : trickTable()) {
    const std::string id(row.identifier);
    EXPECT_TRUE(identifiers.insert(id).second) << "two rows named " << id;
    // Comparing addresses means findTrick has to return the row inside the table itself, not a
    // copy of it.
    EXPECT_EQ(findTrick(row.id), &row) << id;
    // Several rows may go without an unlock key, so uniqueness is checked just for keys that are
    // set.
    if (!row.unlockKey.empty()) {
      EXPECT_TRUE(unlocks.insert(std::string(row.unlockKey)).second) << id;
    }
    if (!row.chosenByInput()) continue;

    TrickInputFrame keys;
    keys.up = row.key == TrickKey::Up;
    keys.down = row.key == TrickKey::Down;
    keys.left = row.key == TrickKey::Left;
    keys.right = row.key == TrickKey::Right;
    keys.mouse = row.modifier;
    keys.airborne = true;
    // With everything unlocked, a different result can only come from another row matching the
    // same keys first.
    keys.unlocked = [](std::string_view) { return true; };
    EXPECT_EQ(chooseTrick(keys).trick, row.id) << id << " is shadowed by a row above it";

    // No key is set in this frame, so the button's identifier alone has to lead to the row.
    TrickInputFrame button;
    button.button = id;
    button.airborne = true;
    button.unlocked = keys.unlocked;
    const TrickChoice chosen = chooseTrick(button);
    EXPECT_EQ(chosen.trick, row.id) << id;
    EXPECT_EQ(chosen.oneButton, row.oneButton) << id;

    // Locked, neither asks for it.
    if (row.unlockKey.empty()) continue;
    // Only this row's unlock is withheld. Its keys may still suit another row, so they just must
    // not pick this one, whereas its button names a single trick and has to give NONE.
    keys.unlocked = button.unlocked = [&row](std::string_view name) { return name != row.unlockKey; };
    EXPECT_NE(chooseTrick(keys).trick, row.id) << id;
    EXPECT_EQ(chooseTrick(button).trick, Trick::NONE) << id;
  }
  // Adding or removing a table row means changing this count too.
  EXPECT_EQ(identifiers.size(), 9u);
}

}  // namespace
}  // namespace hp
