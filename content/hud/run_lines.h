#pragma once
// The run's lines on the heads-up display: score and height, the trick line, the jump's points,
// the streak, the big message, and the pause button.
namespace hp {
class AnimatedText;
class GameObject;
class Scene;
class Text;
class Transform;
class UiKitButton;
}  // namespace hp

namespace hp::content {

struct RunLines {
  /// "InGameUI", hidden with the rest of the run's interface at the game over.
  GameObject* panel = nullptr;
  AnimatedText* score = nullptr;
  Text* height = nullptr;
  AnimatedText* trick = nullptr;
  Text* jumpPoints = nullptr;
  AnimatedText* streak = nullptr;
  AnimatedText* bigMessage = nullptr;
  UiKitButton* pauseButton = nullptr;
};

RunLines buildRunLines(Scene& scene, Transform& root);

}  // namespace hp::content
