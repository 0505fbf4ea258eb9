#pragma once
// The menu kit's small widgets: the action button wrapper a screen writes its label through,
// developer buttons that add coins or read a choice, the balance label and the 3-D item model.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {
class Button;
class Text;
class Transform;
}  // namespace hp

namespace QuorvelStudio {

class AAAButton : public hp::Component {
 public:
  /// Found on its own object at the first frame.
  hp::Ref<hp::Button> thisButton;
  /// The label the menu screen writes.
  hp::Ref<hp::Text> buttonTextLabel;
  std::string buttonText;

  virtual void ButtonClicked() {}

  void start() override;
};

class AAAButtonBuy : public AAAButton {
 public:
  void ButtonClicked() override;
};

/// Developer button: adds (or removes) coins through the kit, with no lower bound.
class AAAButtonTestCoins : public hp::Component {
 public:
  std::int32_t coinsToAddOrRemove = 0;
  bool removeCoins = false;
  hp::Ref<hp::Button> button;

  void OnPressed();
  void start() override;
};

/// Developer button: reads the choice of a menu into `itemSelected`.
class AAAButtonTestSelected : public hp::Component {
 public:
  std::string itemToCheck;
  std::string itemSelected;
  hp::Ref<hp::Button> button;

  void OnPressed();
  void start() override;
};

/// Shows the menu manager's balance as a plain decimal integer.
class AAACurrency : public hp::Component {
 public:
  hp::Ref<hp::Text> currencyText;

  void start() override;
  void update() override;

 private:
  bool warned_ = false;
};

/// A 3-D model a menu screen shows for an item.
class AAAIconModel : public hp::Component {
 public:
  hp::Ref<hp::Transform> thisTransform;

  void awake() override;
  void start() override;
};

}  // namespace QuorvelStudio
