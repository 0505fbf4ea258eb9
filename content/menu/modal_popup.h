#pragma once
// A popup over the menu (the free prize, the share question): while it shows, the press action
// (Enter, a pad's south) takes its confirming button and the back action (Escape, a pad's east)
// its cancelling one, the focus navigation starts on the confirming one, and the menu's own keys
// stand aside so they cannot step back behind it. Its backdrop takes the pointer, so nothing
// behind it is pressed (nor reached by the focus).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace hp {
class Scene;
class Transform;
}  // namespace hp

namespace hp::content::menu {

class ModalPopup : public Component {
 public:
  Ref<GameObject> confirm;
  Ref<GameObject> cancel;

  void onEnable() override;
  void onDisable() override;
  void update() override;

  /// A popup is showing: the menu's keys leave the keyboard to it.
  static bool anyOpen();

 private:
  void press(const Ref<GameObject>& button);
  static inline std::vector<Ref<ModalPopup>> shown_;
};

struct PopupFrame {
  ModalPopup* popup = nullptr;
  /// The card in the middle, for the popup's contents.
  Transform* card = nullptr;
};

/// A popup filling `parent` (hidden): a dimmed backdrop that takes the pointer and a card of
/// `size` in the middle.
PopupFrame popupFrame(Scene& scene, Transform& parent, const std::string& name, Vec2 size);

}  // namespace hp::content::menu
