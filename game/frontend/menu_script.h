#pragma once
// A carousel of 3-D models (the rider choice, the place choice): one model on show at a time,
// paged with the arrow keys or previous and next buttons, slowly turning on its stand. The
// position is kept between visits; a carousel opens on the item its menu has chosen.
//
// Only a carousel on show listens to the arrow keys: its object active, the world menu on its
// menu, and no dialog open. An empty carousel shows nothing and an index outside it is brought
// back, each said once.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace hp {

class XPMenuWorldManager;

enum class MenuType : int { player = 0, course = 1, items = 2 };

class MenuScript : public Component {
 public:
  struct MenuCar {
    /// The model; its name is the item's name.
    Ref<GameObject> car;
  };

  MenuType menuType = MenuType::player;
  std::vector<MenuCar> menuCars;
  std::int32_t index = 0;
  bool shouldRotateCar = true;
  /// Degrees per second the model on show turns.
  float rotationSpeed = 5;
  /// Given back to models that leave the show.
  Vec3 initialRotation{0, 0, 0};
  Ref<GameObject> currentCar;
  /// The menu kit's menu whose choice this carousel makes ("Players", "Places"); taken from
  /// the type when empty.
  std::string menuName;
  /// Found as "XPMenuWorldManager" when not set; without one the carousel counts as on show
  /// whenever it is active.
  Ref<XPMenuWorldManager> worldMenu;
  /// Set while a buy panel of this carousel is open: the keys do not page meanwhile.
  bool pagingLocked = false;

  void Prev();
  void Next();
  void SwitchCars();
  /// The carousel is on show and may take the keys.
  bool isShown() const;
  /// The stored key of the position ("PlayerIndexInMenu", "CourseIndexInMenu"); empty for items.
  std::string indexKey() const;

  void awake() override;
  void start() override;
  void update() override;

 private:
  bool clampIndex();
  void storeIndex();

  bool warnedEmpty_ = false;
  bool warnedOutside_ = false;
  std::int32_t storedIndex_ = -1;
};

/// Marks the holder of a carousel's models; it has no behaviour of its own.
class XPMenuHolder : public Component {};

}  // namespace hp
