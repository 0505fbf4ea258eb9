#pragma once
// The game's rewarded-video offers, built into its screens: free coins on the home panel every
// few minutes, coins at the end of a run, and a place a video unlocks as well as coins do.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {
class GameObject;
class LockedItem;
class MenuScript;
class Scene;
}  // namespace hp

namespace hp::content::menu {
struct MainMenuParts;
}

namespace hp::content {

/// The timed free-coins offer ("FreeCoinsButton") as a card of the home panel.
void addFreeCoinsOffer(menu::MainMenuParts& parts);
/// Coins at once for a video ("RunOverVideoButton"), under the run-over panel.
void addRunOverVideoOffer(Scene& scene, GameObject& winMenu);

/// While the place carousel shows the place locked, its "watch a video" offer (a LockedItem,
/// keyed by its own object's name) shows at the foot of the place's card; once a video has been
/// watched to the end, this hands the place to the menu kit as owned and chosen, as a purchase
/// would, so the carousel offers it to ride.
class VideoPlaceOffer : public Component {
 public:
  Ref<MenuScript> places;
  /// The place's item name ("Snow").
  std::string place;
  /// Shown while the place is on show and not yet owned.
  Ref<GameObject> offer;
  Ref<LockedItem> lock;

  void update() override;
};

/// The name of the offer's object, which is its unlock key: "VideoUnlock_" + place.
std::string videoUnlockKey(const std::string& place);
/// Builds the offer for `place` into the place carousel's card ("PlaceCard").
VideoPlaceOffer& addVideoPlaceOffer(Scene& scene, MenuScript& places, const std::string& place);

}  // namespace hp::content
