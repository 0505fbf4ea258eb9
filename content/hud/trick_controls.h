#pragma once
// How the screens show the trick table: which tricks the controls list and in what order, the
// keys of each as its hint reads them, and where its touch button sits.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/ride/trick.h"

namespace hp::content {

/// The tricks the input can ask for, as the controls list them: the plain ones (right thumb on
/// touch) before the grabs (left thumb), each group in the order W, A, S, D.
std::vector<const TrickRow*> listedTricks();

/// The keys of a trick as its hint shows them, from the current bindings: "W / ↑", or
/// "MOUSE + W" for a grab; on a pad "D-PAD ↑" and "A + D-PAD ↑".
std::string keyHint(const TrickRow& trick);

/// Where a trick's touch button sits: anchored at a bottom corner of the screen (the grabs on
/// the left thumb, the rest on the right), `position` canvas units from it; the flip is the big
/// button in the corner.
struct TouchSpot {
  Vec2 anchor;
  Vec2 position;
  float size = 108;
  /// The big button in the right-hand corner, in the game's warm colour.
  bool primary = false;
};
TouchSpot touchSpot(const TrickRow& trick);

}  // namespace hp::content
