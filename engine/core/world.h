#pragma once
// The world: one game's scenes, frame clock, routines, resources and systems. Static facades
// (Time, Scenes, Random, Clock, Application, and the modules' own) read the current world, so
// game code reads naturally and every test makes its own.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace hp {

class World {
 public:
  explicit World(std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world static facades read. The newest live world is current; makeCurrent switches.
  static World& current();
  static World* currentOrNull();
  void makeCurrent();

  /// Runs one frame with the given real frame time in seconds.
  void step(double unscaledDeltaTime);
  /// Runs one frame of exactly 1/targetFrameRate: the runners' fixed clock.
  void stepFixed() { step(1.0 / time_.effectiveFrameRate()); }
  /// Runs `frames` fixed frames (stopping early when quit is requested).
  void stepFrames(int frames);

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  SceneManager& sceneManager() { return sceneManager_; }
  RoutineScheduler& routines() { return routines_; }
  Resources& resources() { return resources_; }
  Rng& random() { return random_; }
  ScreenState& screen() { return screen_; }
  const ClockSource& clock() const { return *clock_; }
  void setClock(std::shared_ptr<ClockSource> clock);

  Scene& activeScene() { return *activeScene_; }
  /// The scene whose objects survive scene loads.
  Scene& persistentScene() { return *persistentScene_; }
  std::vector<Scene*> loadedScenes() const;

  /// A system of type T, created on first use (constructed from World& when it can be).
  template <class T>
  T& get() {
    if (T* existing = find<T>()) return *existing;
    std::unique_ptr<T> created;
    if constexpr (std::is_constructible_v<T, World&>) {
      created = std::make_unique<T>(*this);
    } else {
      created = std::make_unique<T>();
    }
    T& ref = *created;
    systems_.push_back({systemId<T>(), std::move(created)});
    return ref;
  }
  template <class T>
  T* find() const {
    const std::uint32_t wanted = systemId<T>();
    for (const auto& [id, system] : systems_) {
      if (id == wanted) return static_cast<T*>(system.get());
    }
    return nullptr;
  }

  // Finding objects in all loaded scenes, in scene order.
  GameObject* findObject(std::string_view name, bool includeInactive = false) const;
  std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    const std::vector<void*>& found = componentsOfType<T>(includeInactive);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    const std::vector<void*>& cached = componentsOfType<T>(includeInactive);
    std::vector<T*> found;
    found.reserve(cached.size());
    for (void* match : cached) found.push_back(static_cast<T*>(match));
    return found;
  }
  /// Something that decides what findObjectsOfType answers has changed: an object made, moved
  /// between scenes or freed, a component added or destroyed, an object switched on or off.
  void noteStructureChanged() { ++structureVersion_; }

  // Application state.
  RuntimePlatform platform() const { return platform_; }
  void setPlatform(RuntimePlatform platform) { platform_ = platform; }
  void requestQuit();
  bool quitRequested() const { return quitRequested_; }
  /// Application pause and resume (focus loss, backgrounding): reaches every live component.
  void setApplicationPaused(bool paused);
  /// Paused by the platform or suspended.
  bool applicationPaused() const { return pauseDispatched_; }
  /// A full-screen interruption (an advertisement) holds the game, as a phone suspends an app
  /// behind one. From the next frame on, and until released, a frame still counts, real time
  /// passes, input is read, the screen is drawn and end-of-frame work runs, but no game time
  /// passes and no component hook, routine, tween, animation, physics step or scene switch runs.
  /// Components hear onApplicationPause(true) when it takes hold and (false) when it ends.
  void setSuspended(bool suspended) { suspendWanted_ = suspended; }
  /// Whether the frame being run (or the last one) was suspended.
  bool suspended() const { return suspended_; }
  /// Whether a suspension is in place or asked for from the next frame.
  bool suspensionRequested() const { return suspendWanted_; }
  UrlOpener* urlOpener() const { return urlOpener_.get(); }
  void setUrlOpener(std::shared_ptr<UrlOpener> opener) { urlOpener_ = std::move(opener); }

  // Used by GameObject, Component, templates and scene loading.
  void beginConstruction() { ++constructionDepth_; }
  void endConstruction();
  bool constructing() const { return constructionDepth_ > 0; }
  void activateComponent(Component& component);
  void deactivateComponent(Component& component, bool stopRoutines);
  void requestDestroy(GameObject& object);
  void requestDestroy(Component& component);
  /// Destruction once `scaledSeconds` of game time have passed, whether the object is active.
  void requestDestroy(GameObject& object, double scaledSeconds);
  /// Destroys every object of the active scene now and makes a fresh empty one.
  void replaceActiveScene(const std::string& name);
  std::size_t pendingStartCount() const { return pendingStarts_.size(); }

 private:
  void runPhase(FramePhase phase);
  void runPendingStarts();
  /// `hook` on every enabled component of an active object; with `objectHooks` (bits of
  /// GameObject::Hook), only on objects with a component that has one of them.
  template <class Hook>
  void forEachLiveComponent(std::uint8_t objectHooks, Hook hook);
  void processDestroys();
  void requestDueDestroys();
  void destroyObjectsNow(const std::vector<GameObject*>& roots);
  void unloadScene(Scene& scene);
  void stepSuspended(double unscaledDeltaTime);
  void dispatchPause();
  // The search behind findObjectsOfType, kept until the structure next changes: the UI asks
  // for its canvases and selectables several times a frame, and a scan visits every component
  // of every loaded scene.
  template <class T>
  const std::vector<void*>& componentsOfType(bool includeInactive) const {
    TypeSearch& search = typeSearches_[std::uint64_t(componentClassId<T>()) * 2 + (includeInactive ? 1 : 0)];
    if (search.version == structureVersion_) return search.found;
    std::vector<T*> found;
    for (Scene* scene : loadedScenes()) {
      for (const auto& object : scene->objects()) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        object->appendComponents(found);
      }
    }
    search.found.assign(found.begin(), found.end());
    search.version = structureVersion_;
    return search.found;
  }

  TimeState time_;
  ScreenState screen_;
  Rng random_;
  std::shared_ptr<ClockSource> clock_;
  Resources resources_;
  RoutineScheduler routines_;
  // Systems by a number per type: find runs thousands of times a frame, and type_info compares
  // two different types by their names.
  template <class T>
  static std::uint32_t systemId() {
    return componentClassId<T>();
  }
  std::vector<std::pair<std::uint32_t, std::unique_ptr<System>>> systems_;
  SceneManager sceneManager_{*this};
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> constructionQueue_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<std::pair<Ref<GameObject>, double>> timedDestroys_;  // object, due game time
  int constructionDepth_ = 0;
  RuntimePlatform platform_;
  bool quitRequested_ = false;
  bool quitDispatched_ = false;
  bool focusPaused_ = false;
  bool suspendWanted_ = false;
  bool suspended_ = false;
  bool pauseDispatched_ = false;
  std::shared_ptr<UrlOpener> urlOpener_;
  struct TypeSearch {
    std::uint64_t version = 0;
    std::vector<void*> found;
  };
  std::uint64_t structureVersion_ = 1;
  mutable std::unordered_map<std::uint64_t, TypeSearch> typeSearches_;
};

/// Defers awake/onEnable of objects created inside it until the outermost scope closes, so a
/// whole tree exists before any of it wakes.
class ConstructionScope {
 public:
  explicit ConstructionScope(World& world) : world_(world) { world_.beginConstruction(); }
  ~ConstructionScope() { world_.endConstruction(); }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;

 private:
  World& world_;
};

}  // namespace hp
