#pragma once
// The 3-D models the menu screens show for their items: each hangs below the menu camera at one
// point of the view, stands on a pedestal and turns slowly. Riders ride the chosen scooter; a
// trick shows the chosen rider holding its pose; a place is a miniature of its pipe.
#include <string>

#include "engine/core/math.h"
#include "engine/core/template.h"
#include "game/ride/trick.h"

namespace hp {
struct RiderProfile;
}

namespace hp::content {

struct ScooterLook;

/// Where the models stand in the view, left of the info card.
inline constexpr Vec2 kModelViewportPoint{0.31f, 0.36f};

Template riderIconTemplate(const RiderProfile& rider);
Template scooterIconTemplate(const ScooterLook& scooter);
Template trickIconTemplate(Trick trick, const std::string& unlockName);
Template placeIconTemplate(const std::string& placeName);

}  // namespace hp::content
