#pragma once
// The run's boosts on the heads-up display: a card per boost at the right edge with its key, its
// uses left and a bar that drains while it lasts and fills again while it cools down. A card is
// also the boost's on-screen button ("Boost_" + item name), pressed on a touch screen or with
// the mouse; while the boost is on its card takes the boost's colour and says "+N%".
#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {
class Button;
class GameObject;
class GearBoosts;
class Image;
class Scene;
class Text;
class Transform;
}  // namespace hp

namespace hp::content {

/// Keeps one card in step with its boost.
class BoostCard : public Component {
 public:
  Ref<GearBoosts> boosts;
  std::size_t index = 0;
  Ref<Text> title;
  Ref<Text> uses;
  Ref<Image> background;
  Ref<Image> gauge;
  Ref<Button> button;
  unsigned colour = 0xffffff;

  void update() override;
};

/// The column of cards, one colour per boost; null when there are no boosts.
GameObject* buildBoostBar(Scene& scene, Transform& root, GearBoosts& boosts, bool touch,
                          const std::vector<unsigned>& colours);

}  // namespace hp::content
