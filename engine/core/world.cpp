#include "engine/core/world.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/core/debug.h"

namespace hp {

namespace {
World* currentWorld = nullptr;
// Every live world in order of creation: when the current one goes, the newest survivor takes
// over, whatever order the worlds are destroyed in.
std::vector<World*>& liveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}
}  // namespace

World::World(std::uint64_t seed)
    : random_(seed),
      clock_(std::make_shared<SystemClock>()),
      activeScene_(std::make_unique<Scene>(*this, "Untitled")),
      persistentScene_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")),
      platform_(buildPlatform()) {
  liveWorlds().push_back(this);
  currentWorld = this;
}

World::~World() {
  World* outer = currentWorld;
  currentWorld = this;
  unloadScene(*activeScene_);
  unloadScene(*persistentScene_);
  // What the survivors made as they went landed in the active scene.
  unloadScene(*activeScene_);
  processDestroys();
  routines_.sweep();
  pendingStarts_.clear();
  // Systems go in reverse order of creation: later ones may use earlier ones.
  while (!systems_.empty()) systems_.pop_back();
  std::erase(liveWorlds(), this);
  currentWorld = (outer == this) ? (liveWorlds().empty() ? nullptr : liveWorlds().back()) : outer;
}

World& World::current() {
  if (!currentWorld) {
    Debug::error("No world is current; the engine was used before a World was created");
    std::abort();
  }
  return *currentWorld;
}

World* World::currentOrNull() { return currentWorld; }
void World::makeCurrent() { currentWorld = this; }

void World::setClock(std::shared_ptr<ClockSource> clock) {
  clock_ = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

std::vector<Scene*> World::loadedScenes() const { return {activeScene_.get(), persistentScene_.get()}; }

void World::stepFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) stepFixed();
}

void World::runPhase(FramePhase phase) {
  // Index loop: a system may create another while it runs.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->onPhase(phase);
}

void World::step(double unscaledDeltaTime) {
  makeCurrent();
  if (unscaledDeltaTime < 0) unscaledDeltaTime = 0;
  // A suspension asked for during a frame takes hold at the start of the next, so every frame
  // is wholly one kind or the other.
  if (suspended_ != suspendWanted_) {
    suspended_ = suspendWanted_;
    dispatchPause();
  }
  if (suspended_) {
    stepSuspended(unscaledDeltaTime);
    return;
  }
  time_.frameCount += 1;
  time_.unscaledDeltaTime = unscaledDeltaTime;
  time_.deltaTime = std::min(unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += unscaledDeltaTime;
  time_.realtimeSinceStartup += unscaledDeltaTime;

  runPhase(FramePhase::Input);
  runPendingStarts();
  forEachLiveComponent(GameObject::kUpdateHook, [](Component& c) {
    if (c.hasUpdate_ && c.started_) c.update();
  });
  routines_.tick(time_.frameCount, time_.time, time_.realtimeSinceStartup);
  runPhase(FramePhase::AfterRoutines);
  forEachLiveComponent(GameObject::kLateUpdateHook, [](Component& c) {
    if (c.hasLateUpdate_ && c.started_) c.lateUpdate();
  });
  runPhase(FramePhase::Physics);
  runPhase(FramePhase::BeforeGui);
  forEachLiveComponent(GameObject::kGuiHook, [](Component& c) {
    if (c.hasGui_ && c.started_) c.onGui();
  });
  runPhase(FramePhase::Render);
  requestDueDestroys();
  processDestroys();
  routines_.sweep();
  sceneManager_.endOfFrame();
  runPhase(FramePhase::EndOfFrame);

  if (quitRequested_ && !quitDispatched_) {
    quitDispatched_ = true;
    forEachLiveComponent(0, [](Component& c) { c.onApplicationQuit(); });
  }
}

void World::stepSuspended(double unscaledDeltaTime) {
  time_.frameCount += 1;
  time_.unscaledDeltaTime = unscaledDeltaTime;
  time_.deltaTime = 0;
  time_.realtimeSinceStartup += unscaledDeltaTime;
  // Input reaches the interruption's own screen (and replays go on counting frames); the
  // screen is drawn; what the interruption destroys goes. Nothing of the game moves.
  runPhase(FramePhase::Input);
  runPhase(FramePhase::Render);
  processDestroys();
  runPhase(FramePhase::EndOfFrame);
  if (quitRequested_ && !quitDispatched_) {
    quitDispatched_ = true;
    forEachLiveComponent(0, [](Component& c) { c.onApplicationQuit(); });
  }
}

template <class Hook>
void World::forEachLiveComponent(std::uint8_t objectHooks, Hook hook) {
  for (Scene* scene : loadedScenes()) {
    // Objects and components created during the loop are appended past the snapshot size and
    // take part from the next frame; destruction is deferred, so indices stay valid.
    const std::size_t objectCount = scene->objects_.size();
    for (std::size_t i = 0; i < objectCount && i < scene->objects_.size(); ++i) {
      GameObject* object = scene->objects_[i].get();
      if (!object->activeInHierarchy_ || (objectHooks != 0 && (object->hooks_ & objectHooks) == 0)) continue;
      const std::size_t componentCount = object->components_.size();
      for (std::size_t j = 0; j < componentCount && j < object->components_.size(); ++j) {
        Component& c = *object->components_[j];
        if (c.enabled_ && !c.destroyed_ && object->activeInHierarchy_) hook(c);
      }
    }
  }
}

void World::runPendingStarts() {
  // Starts may create objects whose starts run in this same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].get();
    if (!c || c->started_ || c->destroyed_) continue;
    c->startQueued_ = false;
    if (!c->isActiveAndEnabled()) continue;  // re-queued on its next activation
    c->started_ = true;
    c->start();
  }
  pendingStarts_.clear();
}

void World::endConstruction() {
  if (--constructionDepth_ > 0) return;
  for (std::size_t i = 0; i < constructionQueue_.size(); ++i) {
    if (Component* c = constructionQueue_[i].get()) activateComponent(*c);
  }
  constructionQueue_.clear();
}

void World::activateComponent(Component& c) {
  if (c.destroyed_ || !c.gameObject_->activeInHierarchy_) return;
  if (constructionDepth_ > 0) {
    constructionQueue_.emplace_back(&c);
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
  if (c.enabled_ && !c.enabledCalled_ && c.gameObject_->activeInHierarchy_ && !c.destroyed_) {
    c.enabledCalled_ = true;
    c.onEnable();
  }
  if (!c.started_ && !c.startQueued_ && c.enabled_) {
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
  }
}

void World::deactivateComponent(Component& c, bool stopRoutines) {
  if (stopRoutines) routines_.stopAllOf(c);
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.onDisable();
  }
}

void World::requestDestroy(GameObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.emplace_back(&object);
}

void World::requestDestroy(Component& component) { componentDestroyQueue_.emplace_back(&component); }

void World::requestDestroy(GameObject& object, double scaledSeconds) {
  if (!(scaledSeconds > 0)) {
    requestDestroy(object);
    return;
  }
  timedDestroys_.emplace_back(&object, time_.time + scaledSeconds);
}

void World::requestDueDestroys() {
  // The same slack as routine waits, so 30 frames of 1/60 s make half a second.
  constexpr double epsilon = 1e-6;
  std::erase_if(timedDestroys_, [this](const auto& timed) {
    GameObject* object = timed.first.get();
    if (!object) return true;
    if (time_.time + epsilon < timed.second) return false;
    requestDestroy(*object);
    return true;
  });
}

void World::processDestroys() {
  // onDestroy may destroy more; keep going until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c || c->destroyed_) continue;
      deactivateComponent(*c, true);
      c->destroyed_ = true;
      noteStructureChanged();
      if (c->awoken_) c->onDestroy();
      auto& list = c->gameObject_->components_;
      std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
      noteStructureChanged();
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::vector<GameObject*> roots;
    for (auto& ref : objects) {
      if (GameObject* g = ref.get()) roots.push_back(g);
    }
    destroyObjectsNow(roots);
  }
}

void World::destroyObjectsNow(const std::vector<GameObject*>& roots) {
  // Gather whole subtrees, without duplicates (a root may also be a descendant of another).
  std::vector<GameObject*> doomed;
  std::unordered_set<GameObject*> seen;
  auto gather = [&](const std::vector<GameObject*>& from) {
    std::vector<GameObject*> gathered;
    for (GameObject* root : from) {
      std::vector<GameObject*> stack{root};
      while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!seen.insert(g).second) continue;
        gathered.push_back(g);
        for (Transform* c : g->transform_.children()) stack.push_back(&c->gameObject());
      }
    }
    doomed.insert(doomed.end(), gathered.begin(), gathered.end());
    return gathered;
  };
  // Index loops throughout: onDisable and onDestroy may add components to the dying objects, and
  // those are disabled before they are destroyed like the rest.
  auto endLives = [this](const std::vector<GameObject*>& objects) {
    for (GameObject* g : objects) {
      for (std::size_t i = 0; i < g->components_.size(); ++i) deactivateComponent(*g->components_[i], true);
    }
    for (GameObject* g : objects) {
      for (std::size_t i = 0; i < g->components_.size(); ++i) {
        Component& c = *g->components_[i];
        if (c.destroyed_) continue;
        if (c.enabledCalled_) deactivateComponent(c, true);  // added by a hook since the pass above
        c.destroyed_ = true;
        noteStructureChanged();
        if (c.awoken_) c.onDestroy();
      }
    }
  };
  endLives(gather(roots));
  // Children the hooks made under dying objects go with their parents.
  constexpr int kMaxPasses = 16;
  for (int pass = 0;; ++pass) {
    std::vector<GameObject*> late;
    for (GameObject* g : doomed) {
      for (Transform* c : g->transform_.children()) {
        if (!seen.count(&c->gameObject())) late.push_back(&c->gameObject());
      }
    }
    if (late.empty()) break;
    if (pass == kMaxPasses) {
      Debug::error("Objects kept making children while they were destroyed; " + std::to_string(late.size()) +
                   " are left in the scene as roots");
      break;
    }
    endLives(gather(late));
  }
  for (GameObject* g : doomed) {
    g->activeInHierarchy_ = false;
    for (Transform* child : g->transform_.children_) {
      child->parent_ = nullptr;
      child->invalidate();
    }
    g->transform_.children_.clear();
    if (g->transform_.parent_ && !seen.count(&g->transform_.parent_->gameObject())) g->transform_.detachFromParent();
    g->transform_.parent_ = nullptr;
  }
  // Take ownership out of the scenes, then free: destructors mark every Ref dead.
  std::vector<std::unique_ptr<GameObject>> owned;
  for (Scene* scene : loadedScenes()) {
    auto& list = scene->objects_;
    for (auto& o : list) {
      if (seen.count(o.get())) owned.push_back(std::move(o));
    }
    std::erase_if(list, [](const auto& o) { return o == nullptr; });
  }
  noteStructureChanged();
  owned.clear();
  noteStructureChanged();
}

void World::unloadScene(Scene& scene) {
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->onSceneUnloading(scene);
  // onDisable and onDestroy may make objects in the scene that is going (debris, effects); they
  // go with it through their whole lifecycle rather than being freed behind the systems' backs.
  constexpr int kMaxPasses = 16;
  for (int pass = 0; !scene.objects_.empty(); ++pass) {
    if (pass == kMaxPasses) {
      Debug::error("Scene " + scene.name() + " kept making objects while it unloaded; " +
                   std::to_string(scene.objects_.size()) + " are dropped without onDestroy");
      break;
    }
    std::vector<GameObject*> roots;
    for (auto& o : scene.objects_) {
      if (!o->transform().parent()) roots.push_back(o.get());
    }
    destroyObjectsNow(roots);
  }
}

void World::replaceActiveScene(const std::string& name) {
  unloadScene(*activeScene_);
  processDestroys();
  routines_.sweep();
  activeScene_ = std::make_unique<Scene>(*this, name);
  noteStructureChanged();
}

void World::requestQuit() { quitRequested_ = true; }

void World::setApplicationPaused(bool paused) {
  focusPaused_ = paused;
  dispatchPause();
}

void World::dispatchPause() {
  // Focus loss during a suspension (or the other way round) is one pause, heard once.
  const bool paused = focusPaused_ || suspended_;
  if (pauseDispatched_ == paused) return;
  pauseDispatched_ = paused;
  forEachLiveComponent(0, [paused](Component& c) {
    if (c.awoken_) c.onApplicationPause(paused);
  });
}

}  // namespace hp

namespace hp {

GameObject* World::findObject(std::string_view name, bool includeInactive) const {
  for (Scene* scene : loadedScenes()) {
    if (GameObject* found = scene->find(name, includeInactive)) return found;
  }
  return nullptr;
}

std::vector<GameObject*> World::findObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (Scene* scene : loadedScenes()) {
    for (const auto& object : scene->objects()) {
      if (object->activeInHierarchy() && object->compareTag(tag)) found.push_back(object.get());
    }
  }
  return found;
}

}  // namespace hp
