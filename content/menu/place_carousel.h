#pragma once
// The place step's 3-D stage: every place as a miniature pipe turning on a stand below the menu
// camera, paged with the arrows ("ButtonPrev", "ButtonNext", or the arrow keys), its card beside
// it (name, text, price, medal scores and the best score ridden there), and the step's main
// button "ChooseLevelOK": PLAY on an owned place, Buy on a locked one, which opens the buy panel
// ("PlaceBuy", "PlaceNo") or, short of coins, the cancel panel ("PlaceOK"). A purchase is
// celebrated for five seconds.
namespace hp {
class MenuButtonController;
class MenuScript;
class Scene;
class Transform;
}  // namespace hp

namespace hp::content::menu {

struct MainMenuParts;

struct PlaceCarousel {
  MenuScript* carousel = nullptr;
  MenuButtonController* button = nullptr;
};

/// Builds the stage and its card into the place step's `body`.
PlaceCarousel buildPlaceCarousel(Scene& scene, MainMenuParts& parts, Transform& body);

}  // namespace hp::content::menu
