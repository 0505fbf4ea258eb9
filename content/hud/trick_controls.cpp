/*
 * Turns the trick table into what the controls need: which tricks to list and in what order, the
 * words for their keys, and where each touch button sits.
 */
#include "content/hud/trick_controls.h"

#include <algorithm>

#include "content/hud/binding_hint.h"
#include "game/ride/trick_input.h"

namespace hp::content {

std::vector<const TrickRow*> listedTricks() {
  std::vector<const TrickRow*> listed;
  for (const TrickRow& row : trickTable()) {
    if (row.chosenByInput()) listed.push_back(&row);
  }
  // Plain tricks come before those with the modifier, then each group follows the order of
  // `TrickKey`. The sort is stable, so rows equal in both keep their table order.
  std::stable_sort(listed.begin(), listed.end(), [](const TrickRow* a, const TrickRow* b) {
    if (a->modifier != b->modifier) return !a->modifier;
    return a->key < b->key;
  });
  return listed;
}

std::string keyHint(const TrickRow& trick) { return trickKeysHint(trick); }

TouchSpot touchSpot(const TrickRow& trick) {
  if (trick.modifier) {
    // The left thumb's square of grabs.
    const Vec2 anchor{0, 1};
    switch (trick.key) {
      case TrickKey::Up: return {anchor, {40, -40}};
      case TrickKey::Down: return {anchor, {168, -40}};
      case TrickKey::Left: return {anchor, {40, -168}};
      case TrickKey::Right: return {anchor, {168, -168}};
      case TrickKey::None: break;
    }
    // A trick without a key has no place of its own and falls back to the corner with no offset.
    return {anchor, {0, 0}};
  }
  // The right thumb: the flip in the corner, the others round it.
  const Vec2 anchor{1, 1};
  switch (trick.key) {
    case TrickKey::Up: return {anchor, {-40, -40}, 150, true};
    case TrickKey::Left: return {anchor, {-210, -40}};
    case TrickKey::Down: return {anchor, {-40, -210}};
    case TrickKey::Right: return {anchor, {-196, -182}, 96};
    case TrickKey::None: break;
  }
  return {anchor, {0, 0}};
}

}  // namespace hp::content
