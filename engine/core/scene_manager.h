#pragma once
// Scenes by name: builders registered at start-up, loaded at the end of a frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace hp {

class Scene;
class GameObject;
class World;

/// A scene load in progress. `progress` rises from 0 to 1; `isDone` turns true with the switch.
struct AsyncOperation {
  std::string sceneName;
  float progress = 0;
  bool isDone = false;
  bool failed = false;  // unknown scene name, or superseded by a later load: never completes
  int framesElapsed = 0;
  Event<> completed;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(World& world) : world_(world) {}

  void registerScene(const std::string& name, Builder builder);
  bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }
  /// Every registered name, in name order.
  std::vector<std::string> sceneNames() const;

  /// Replaces the active scene at the end of the frame. Unknown names are an error line.
  void loadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
  /// Builds the scene now (start-up only: never from inside a frame). False when unknown.
  bool loadSceneImmediately(const std::string& name);
  /// Frames an asynchronous load spreads over before switching (at least 1).
  void setAsyncLoadFrames(int frames) { asyncFrames_ = frames < 1 ? 1 : frames; }

  /// Moves a root object and its descendants into the scene that survives loads.
  void dontDestroyOnLoad(GameObject& object);

  /// Performs a requested switch; called by the world at the end of the frame.
  void endOfFrame();
  bool switchPending() const { return !pendingName_.empty() || pendingAsync_ != nullptr; }

  /// Raised when the active scene has been unloaded and before the new one is built (the new
  /// one's name): what the coming scene reads while it is built can still be set up.
  Event<const std::string&> sceneBuilding;
  /// Raised after a new scene has been built (its name).
  Event<const std::string&> sceneLoaded;

 private:
  void switchTo(const std::string& name);

  World& world_;
  std::map<std::string, Builder> builders_;
  std::string pendingName_;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  int asyncFrames_ = 3;
};

namespace Scenes {
void loadScene(const std::string& name);
std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
void dontDestroyOnLoad(GameObject& object);
/// Name of the active scene.
const std::string& activeSceneName();
}  // namespace Scenes

}  // namespace hp
