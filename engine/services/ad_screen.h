#pragma once
// The full-screen look of a house ad: UI objects on a canvas of their own in the scene that
// survives loads, above every game screen and below the dialogs. The world is suspended while
// it shows, so the screen keeps itself up to date (texts, progress, button tints) rather than
// relying on component updates.
//
// Object names are fixed so timelines and bots can press them: "AdScreen", "AdPoster",
// "AdBadge", "AdPlacementName", "AdCountdown", "AdCloseButton", "AdHeadline", "AdTagline",
// "AdProgressTrack", "AdProgressBar", "AdSkipButton".
#include <functional>

#include "engine/core/object.h"
#include "engine/services/ad_network.h"

namespace hp {

class World;
class GameObject;
class Button;
class Text;
class Image;
struct HouseAd;

class AdScreen {
 public:
  static constexpr int kSortOrder = 900;

  struct Actions {
    std::function<void()> close;
    std::function<void()> skip;
    std::function<void()> click;
  };

  AdScreen(World& world, const AdScreenState& state, const HouseAd& ad, Actions actions);
  ~AdScreen();
  AdScreen(const AdScreen&) = delete;
  AdScreen& operator=(const AdScreen&) = delete;

  /// Brings countdown, progress and buttons in line with the state.
  void refresh(const AdScreenState& state);

  GameObject* root() const { return root_.get(); }

 private:
  Ref<GameObject> root_;
  Ref<Text> countdown_;
  Ref<GameObject> close_;
  Ref<GameObject> skip_;
  Ref<Image> progress_;
};

}  // namespace hp
