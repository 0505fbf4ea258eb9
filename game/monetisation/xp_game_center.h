#pragma once
// The entry points of the platform's game services: the leaderboard and the button that opens it.
// The services are started when the game starts (see the runners); a leaderboard asked for
// before they run starts them instead.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class GameObject;

class XPGameCenter : public Component {
 public:
  /// Opens the leaderboard on the first frame (a screen that exists to show it). A button that
  /// carries it clears this and calls Open when pressed.
  bool openOnStart = true;

  void start() override;
  /// Shows the leaderboard when the game services run, and starts them otherwise.
  void Open();
};

/// Keeps the leaderboard button shown exactly while the game services run.
class XPGameCenterButton : public Component {
 public:
  Ref<GameObject> leaderboardButton;
  void update() override;
};

/// Each removes its own object when the game runs on its platform: Android (on the first
/// frame), iOS and macOS (on creation).
class XPRemoveIfAndroid : public Component {
 public:
  void start() override;
};

class XPRemoveIfIos : public Component {
 public:
  void awake() override;
};

class XPRemoveIfOSX : public Component {
 public:
  void awake() override;
};

}  // namespace hp
