#pragma once
// The buy dialog: asks before a menu item or one upgrade step of an attribute is bought, shows
// the refusal when the balance does not cover it, and on success plays the item's feedback and
// closes. The manager opens it with a copy of the record on offer, so what is bought is what the
// dialog was opened for, whatever the screen shows meanwhile.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/menukit/ibuyable.h"

namespace hp {
class Button;
class Text;
}  // namespace hp

namespace QuorvelStudio {

class AAAFeedbacks;

enum class ModalBuyState : int { BUY = 0, NO_FUNDS = 1, ITEM_BOUGHT = 2 };

class AAAModalBuy : public hp::Component {
 public:
  std::unique_ptr<IBuyable> itemToBuy;
  ModalBuyState modalBuyState = ModalBuyState::BUY;
  hp::Ref<hp::Text> areYouSureTextLabel;
  hp::Ref<hp::Text> notEnoughFundsTextLabel;
  hp::Ref<hp::Text> itemBoughtText;
  hp::Ref<hp::Button> buyButton;
  hp::Ref<hp::Button> closeButton;
  bool isAttribute = false;
  hp::Ref<AAAFeedbacks> feedbacks;
  /// The menu whose choice a bought item becomes; empty: the purchase chooses nothing.
  std::string choiceMenu;

  void OnBuyPressed();
  void OnClosePressed();

  void start() override;
  void update() override;

 private:
  void showState();

  hp::Event<>::SubscriptionId buySubscription_ = 0;
  hp::Event<>::SubscriptionId closeSubscription_ = 0;
  bool pressed_ = false;
  bool closing_ = false;
};

/// A plain confirmation: title, message, OK and Close. The opener fills the texts and adds its
/// own reactions to the two buttons before the dialog's first frame, so they run first.
class AAAPermissionModal : public hp::Component {
 public:
  /// Not used by this dialog.
  std::unique_ptr<IBuyable> itemToBuy;
  ModalBuyState modalBuyState = ModalBuyState::BUY;
  hp::Ref<hp::Text> title;
  hp::Ref<hp::Text> main;
  hp::Ref<hp::Button> okButton;
  hp::Ref<hp::Button> closeButton;
  /// The opener; without one OK closes the dialog too.
  hp::Ref<hp::GameObject> parentCaller;

  void OnOkPressed();
  void OnClosePressed();

  void awake() override;
  void start() override;
};

}  // namespace QuorvelStudio
