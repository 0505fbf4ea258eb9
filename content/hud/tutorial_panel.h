#pragma once
// The first run's tutorial: the instruction line, the verdict after each landing, and a pulsing
// highlight on the flip control (its key hint, or its touch button) while the tutorial runs.
namespace hp {
class GameObject;
class Scene;
class ScooterController;
class Transform;
class XPTutorial;
}  // namespace hp

namespace hp::content {

struct TutorialPanel {
  /// "Tutorial", active while the tutorial setting is on.
  GameObject* panel = nullptr;
  XPTutorial* logic = nullptr;
};

/// `flipControl` is where the highlight sits, so it follows wherever that control is laid out.
TutorialPanel buildTutorialPanel(Scene& scene, Transform& root, GameObject& flipControl, bool touch,
                                 ScooterController* rider);

}  // namespace hp::content
