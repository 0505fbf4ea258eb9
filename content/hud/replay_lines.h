#pragma once
// What the heads-up display adds for replays and ghosts: the "REPLAY" badge with its skip hint
// while a replay plays, and the ghost's score at the same moment of its run under the score.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace hp

namespace hp::content {

/// Shows `badge` exactly while a replay's recorded input plays.
class ReplayBadge : public Component {
 public:
  Ref<GameObject> badge;
  void update() override;
};

/// "GHOST: 1,250": the score the ghost's run had reached at this frame of the run; shown while a
/// ghost rides.
class GhostScoreLine : public Component {
 public:
  Ref<GameObject> line;
  Ref<Text> text;
  void lateUpdate() override;

 private:
  int shown_ = -1;
};

struct ReplayLines {
  GameObject* badge = nullptr;
  GameObject* ghostScore = nullptr;
  Text* ghostScoreText = nullptr;
};

/// `inGame` is the run's lines panel (the ghost's score sits under the score panel in it).
ReplayLines buildReplayLines(Scene& scene, Transform& root, Transform& inGame, bool touch);

}  // namespace hp::content
