#pragma once
// The game over: rings of light pulsing out behind the results panel "WinMenu" (tricks, best
// height, score and coins, restart and main menu, the keys that ride again or leave), its feedbacks, and the
// "GameOverFeedbacks" sound the game manager plays by name.
namespace hp {
class FeedbackPlayer;
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace hp

namespace hp::content {

struct GameOverPanel {
  /// The rings, shown by the game manager at the game over.
  GameObject* effects = nullptr;
  GameObject* winMenu = nullptr;
  Text* tricks = nullptr;
  Text* height = nullptr;
  Text* score = nullptr;
  Text* coins = nullptr;
  /// Played when the results come in.
  FeedbackPlayer* results = nullptr;
};

GameOverPanel buildGameOverPanel(Scene& scene, Transform& root);

}  // namespace hp::content
