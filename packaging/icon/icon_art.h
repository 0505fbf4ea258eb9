#pragma once
// The game's icon: a rider flipping a scooter above a half-pipe at sunset.
#include "packaging/icon/icon_canvas.h"

namespace hp::icon {

IconCanvas halfpipeIcon();

}  // namespace hp::icon
