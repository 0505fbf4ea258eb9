#pragma once
// The in-game heads-up display: score, height, trick names, jump points, streak and big
// messages, the held on-screen trick button, and the game-over panel's results.
//
// It belongs to the game scene and dies with it. Nothing shows the in-game interface again after
// a game over, so a display kept across loads would leave a restarted run with a hidden HUD and
// old texts; each game scene therefore brings a fresh one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace hp {

class AnimatedText;
class DepthOfField;
class FeedbackPlayer;
class GameObject;
class PostProcessProfile;
class PostProcessVolume;
class Text;

class XPUIMan : public Component {
 public:
  static inline Ref<XPUIMan> instance;

  /// Name of the on-screen trick button held on a touch build; "" when none.
  std::string currentButtonDown;

  Ref<AnimatedText> score;
  Ref<AnimatedText> infoOne;
  Ref<AnimatedText> infoBig;
  Ref<AnimatedText> scoreMini;
  Ref<Text> littleScore;
  Ref<Text> height;
  Ref<Text> leftButtonInfo;
  Ref<GameObject> mobileButtons;
  Ref<GameObject> macButtons;
  /// Everything hidden when the run ends.
  std::vector<Ref<GameObject>> inGameUi;
  Ref<GameObject> gameOverEffects;
  Ref<Text> GameOverTricksText;
  Ref<Text> GameOverHeightText;
  Ref<Text> GameOverScoreText;
  Ref<Text> GameOverCoinsText;
  std::vector<Ref<FeedbackPlayer>> GameOverFeedbacks;
  Ref<PostProcessVolume> _volume;
  /// Looked up in `_volume`'s profile on creation; null when the profile has none.
  DepthOfField* _depthOfField = nullptr;
  Ref<GameObject> tutorial;

  /// Pointer-down of an on-screen trick button (the UI-kit button's object name).
  void ButtonDown(const std::string& buttonName);
  void ButtonUp(const std::string& buttonName);

  void UpdateScore(int points);
  void UpdateHeight(float h);
  void UpdateInfoOne(const std::string& t);
  void UpdatePlusScore(const std::string& t);
  void UpdateStreak();
  void UpdateInfoBig(const std::string& t);
  /// The crash: the trick line, the jump's points and the messages go, so nothing claims a trick
  /// over the fallen rider.
  void ClearRunMessages();
  void ShowGameUI(bool show);
  void ShowLeftButtonInfo();
  void ShowTutorial();
  void killFeedbacks();
  void DoGameOver();
  /// The game-over presentation: hides the HUD and fills in the results, a second later blurs
  /// the ride behind them and plays the results feedbacks.
  Routine iDoGameOver();
  /// The same presentation at once (a skipped replay, whose scene holds still).
  void ShowResultsNow();

  void awake() override;
  void onPointerDown(const PointerEvent& event) override;

 private:
  void fillResults();
  void decorateResults();

  std::shared_ptr<PostProcessProfile> profile_;  // keeps `_depthOfField` alive
};

}  // namespace hp
