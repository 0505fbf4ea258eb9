#pragma once
// The height rows of each place. A row's air above the coping is MaxSpeed x easeTime / 3 minus
// the track distance from the bottom centre to the lip (9.23 on the standard pipe, 10.32 on the
// big mountain pipe); each row's speed is chosen so that the air matches the height shown.
#include <vector>

#include "game/ride/records.h"

namespace hp::content {

std::vector<XPHeightStats> cityHeightRows();
std::vector<XPHeightStats> beachHeightRows();
std::vector<XPHeightStats> snowHeightRows();

}  // namespace hp::content
