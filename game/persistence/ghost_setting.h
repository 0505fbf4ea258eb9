#pragma once
// Whether a ghost of the best run rides beside the player: the menu kit's setting "Ghost"
// ("AAA_Ghost", 1 = on). On until the player switches it off; an absent key reads as on.
namespace hp {

bool ghostEnabled();
void setGhostEnabled(bool on);

}  // namespace hp
