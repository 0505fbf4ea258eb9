#pragma once
// The pause panel, over everything while the run is paused: every trick's keys (the plain tricks
// on the left, the grabs on the right, as the trick table lists them), the other keys, and
// Resume, Ride again, Controls and Main menu. It all grows with the player's text size.
namespace hp {
class GameObject;
class Scene;
class Transform;
}  // namespace hp

namespace hp::content {

/// "PauseLayer", whose `PausePanel` shows the panel exactly while paused.
GameObject& buildPausePanel(Scene& scene, Transform& root);

}  // namespace hp::content
