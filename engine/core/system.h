#pragma once
// A world system: a service that takes part in fixed phases of the frame (input, tweens,
// physics, rendering ...). Modules register theirs with World::get<T>().

namespace hp {

class World;

enum class FramePhase {
  Input,          // before pending starts: platform or replay input arrives
  AfterRoutines,  // after routines resume: tweens advance
  Physics,        // after lateUpdate: the physics step
  BeforeGui,      // before onGui: layouts, immediate-mode draw lists cleared
  Render,         // after onGui: drawing
  EndOfFrame,     // after deferred destroys and any scene switch
};

class System {
 public:
  virtual ~System() = default;
  virtual void onPhase(FramePhase) {}
  /// Called before the objects of a scene are destroyed on a load or at world shutdown.
  virtual void onSceneUnloading(class Scene&) {}
};

}  // namespace hp
