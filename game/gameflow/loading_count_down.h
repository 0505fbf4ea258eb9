#pragma once
// The loading-screen prize: a loading scene that carries it loads the scene asked for almost at
// once, or, when more than XPTimeNagging::minPrizeTimeInSeconds have passed since the last prize,
// first shows a prize panel that grants a random amount of coins, and waits for the player's
// CONTINUE.
//
// The prize is paid through the one logged path (its coins, its count and the new stamp in one
// transaction); an empty list of amounts skips the prize with one error line; CONTINUE pressed
// before the amount is drawn pays the prize first, so it is never lost.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace hp {

class GameObject;
class Text;

class LoadingCountDown : public Component {
 public:
  /// The source named in the payout log ("Prize paid N coins for LoadingPrize").
  static constexpr const char* kPrizeSource = "LoadingPrize";
  static constexpr const char* kAskForReviewLog = "ASK FOR REVIEW";

  /// Inactive until a prize is shown.
  Ref<GameObject> prizePanel;
  /// The possible amounts, drawn with equal chance.
  std::vector<std::int32_t> amountsForPrize;
  /// Shows the amount; a TypewriterText beside it reveals it.
  Ref<Text> prizeText;
  /// This loading scene may offer a prize at all.
  bool shouldShowPrize = false;
  /// A prize is shown on this visit; set in advance, it forces one.
  bool showPrize = false;

  void start() override;
  /// The panel's CONTINUE: loads the scene in XPSettings::CurrentLevelToLoad, replacing this one.
  void ButtonPressedLoad();

  Routine prizeRoutine();
  /// The amount paid on this visit; 0 before.
  std::int32_t paidAmount() const { return paid_; }

 private:
  void payPrize();
  void loadTarget();

  std::int32_t paid_ = 0;
  bool prizeStarted_ = false;
  bool prizePaid_ = false;
  bool loading_ = false;
};

}  // namespace hp
