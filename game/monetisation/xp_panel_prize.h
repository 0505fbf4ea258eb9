#pragma once
// The free prize: every XPTimeNagging::minPrizeTimeInSeconds after the last one was collected,
// a prize of coins is due.
//
// XPPanelPrize counts down to it, shows the prize button once it is due, opens a popup naming the
// amount and pays it when collected, then moves on to the next amount of its list (and round
// again). The popup's rewarded video doubles the prize: a doubling video watched to the end is
// the collection (it stamps the wait and moves the list on with the coins). XPDailyPrize only
// counts down; XPResetPrizeTime starts the wait again.
//
// A prize is due when no prize moment is stored or more than the wait has passed since it; a
// moment ahead of the clock (a clock set back) starts the wait again (see prize_clock.h). The
// button hides the moment a prize is no longer due, and collecting checks again, so one prize is
// paid once. A stored "PRIZE_INDEX" outside the list (a shorter list since) wraps round, with a
// warning; an empty list offers nothing, with one error line.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace hp {

class CanvasGroup;
class GameObject;
class RewardedAdsButton;
class Text;

class XPPanelPrize : public Component {
 public:
  static constexpr const char* PRIZE_INDEX = "PRIZE_INDEX";
  static constexpr const char* kCollectedTitle = "HEY!";
  static constexpr const char* kCollectedMessage = "Prize collected!";
  /// The source named in the payout log ("Prize paid N coins for FreePrize").
  static constexpr const char* kPrizeSource = "FreePrize";

  /// Amounts in coins, granted in this order and then from the start again.
  std::vector<std::int32_t> prizes;
  /// The prize on offer; replaced by the stored "PRIZE_INDEX" when the popup opens.
  int currentPrizeIndex = 0;
  /// The countdown; empty while a prize is due.
  Ref<Text> countTimerLabel;
  /// The popup's "You received N coins".
  Ref<Text> prizeAmountLabel;
  /// The popup; its object is shown and hidden.
  Ref<CanvasGroup> prizePopup;
  /// The popup's offer to double the prize.
  Ref<RewardedAdsButton> rewardedAdsButton;
  /// Opens the popup; shown only while a prize is due.
  Ref<GameObject> prizeButton;

  void start() override;
  /// While the prize button shows, checks every frame that the prize is still due (a doubling
  /// video may have collected it).
  void update() override;

  /// The prize button's press; the argument is not used. Opens nothing when no prize is due.
  void ShowFreePrizePopUp(bool show);
  /// The popup's buttons: true collects the prize, false closes without it. Both move on to the
  /// next amount.
  void HideFreePrize(bool showPrize);
  /// Counts towards the rating prompt.
  void CallReview();

  /// The countdown routine, one tick a second.
  Routine countDown();

 private:
  /// Shows the button or the countdown for the wait as it stands now.
  void refresh();
  /// The index brought into the list (wrapping round); -1 when the list is empty.
  int indexInList(int index, bool stored);
  bool hasPrizes();
  void closePopup();

  bool emptyListReported_ = false;
};

/// Only the countdown to the next free prize.
class XPDailyPrize : public Component {
 public:
  std::vector<std::int32_t> prizes;  // set in the scene, not read
  int currentPrizeIndex = 0;
  Ref<Text> countTimerLabel;
  Ref<Text> prizeAmountLabel;   // set in the scene, not read
  Ref<CanvasGroup> prizePopup;  // set in the scene, not read

  void start() override;
  /// Loads the stored "PRIZE_INDEX" into currentPrizeIndex when there is one.
  void ShowFreePrizePopUp(bool show);
  Routine countDown();
};

/// Starts the wait for the next free prize again from now.
class XPResetPrizeTime : public Component {
 public:
  void ResetPrize();
};

}  // namespace hp
