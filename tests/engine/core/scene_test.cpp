/*
 * Checks when a scene load takes effect, what survives it, and whether searches and progress
 * reports are right around it. SetUp puts "First" in place at once; the tests then ask for a load,
 * and the switch happens when that frame or a later one ends. Refs and name lookups show which
 * objects are left. Asynchronous loads also report through an operation, with its progress, its
 * end states and an event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

class SceneTest : public test::WorldTest {
 protected:
  void SetUp() override {
    world->sceneManager().registerScene("First", [](Scene& s) {
      s.createObject("Keeper");
      s.createObject("Local");
    });
    world->sceneManager().registerScene("Second", [](Scene& s) { s.createObject("Fresh"); });
    world->sceneManager().loadSceneImmediately("First");
  }
};

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
  Ref<GameObject> local(world->findObject("Local"));
  Scenes::loadScene("Second");
  EXPECT_EQ(Scenes::activeSceneName(), "First");
  frame();
  EXPECT_EQ(Scenes::activeSceneName(), "Second");
  EXPECT_FALSE(local);
  EXPECT_NE(world->findObject("Fresh"), nullptr);
}

TEST_F(SceneTest, ObjectMarkedToSurviveOutlivesTheLoadWhileTheOthersGo) {
  GameObject* keeper = world->findObject("Keeper");
  // Only the keeper is marked; the child survives because it hangs below it.
  GameObject& child = make("KeeperChild", &keeper->transform());
  Scenes::dontDestroyOnLoad(*keeper);
  Ref<GameObject> keeperRef(keeper), childRef(child), localRef(world->findObject("Local"));
  Scenes::loadScene("Second");
  frame();
  EXPECT_TRUE(keeperRef);
  EXPECT_TRUE(childRef);
  EXPECT_FALSE(localRef);
  EXPECT_EQ(world->findObject("Keeper"), keeper);
}

struct Marker : Component {};
// Asks for the markers while its object is being switched off.
struct MarkerCounter : Component {
  void onDisable() override { seenWhileGoing = gameObject().world().findObjectsOfType<Marker>().size(); }
  // 99 is more than the test can ever count, so a hook that did not run cannot pass for a result.
  std::size_t seenWhileGoing = 99;
};

// The search is kept between calls; every change that decides its answer must show at once,
// also to a hook that asks in the middle of the change.
TEST_F(SceneTest, FindObjectsOfTypeSeesEveryChangeAtOnce) {
  auto markers = [&](bool includeInactive = false) { return world->findObjectsOfType<Marker>(includeInactive).size(); };
  GameObject& parent = make("Parent");
  EXPECT_EQ(markers(), 0u);
  Marker& own = parent.addComponent<Marker>();
  // Sits on the parent so that its onDisable asks in the middle of the switch: 2 would mean the
  // parent's marker still counts, 0 that the child was already off.
  MarkerCounter& counter = parent.addComponent<MarkerCounter>();
  GameObject& child = make("Child", &parent.transform());
  Marker& childs = child.addComponent<Marker>();
  EXPECT_EQ(markers(), 2u);

  parent.setActive(false);
  EXPECT_EQ(counter.seenWhileGoing, 1u);  // the parent is off already, its child not yet
  EXPECT_EQ(markers(), 0u);
  EXPECT_EQ(markers(true), 2u);
  parent.setActive(true);
  EXPECT_EQ(world->findObjectOfType<Marker>(), &own);

  // Destroys one component, not the object. It too is gone once the frame has ended, and the
  // child's marker is then the first found.
  destroy(own);
  frame();
  EXPECT_EQ(world->findObjectOfType<Marker>(), &childs);
  Scenes::dontDestroyOnLoad(parent);
  EXPECT_EQ(markers(), 1u);
  Scenes::loadScene("Second");
  frame();
  EXPECT_EQ(markers(), 1u);  // the survivors, now in the persistent scene
  destroy(parent);
  frame();
  EXPECT_EQ(markers(true), 0u);
  EXPECT_EQ(world->findObjectOfType<Marker>(true), nullptr);
}

TEST_F(SceneTest, AsyncLoadProgressRisesOverFramesAndCompletesWithTheSwitch) {
  auto op = Scenes::loadSceneAsync("Second");
  EXPECT_EQ(op->progress, 0.0f);
  bool completedSeen = false;
  // The name is read inside the callback, so completed must fire after the switch, not before it.
  op->completed.subscribe([&] { completedSeen = Scenes::activeSceneName() == "Second"; });
  std::vector<float> progress;
  // The limit of 20 frames turns a load that never ends into a failed assertion below instead of
  // an endless loop.
  while (!op->isDone && progress.size() < 20) {
    frame();
    progress.push_back(op->progress);
    if (!op->isDone) {
      EXPECT_EQ(Scenes::activeSceneName(), "First");
    }
  }
  ASSERT_TRUE(op->isDone);
  EXPECT_GE(progress.size(), 2u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LT(progress.front(), 1.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_TRUE(completedSeen);
}

TEST_F(SceneTest, ASecondAsyncLoadSupersedesTheFirstWhichReportsFailureInsteadOfHanging) {
  auto first = Scenes::loadSceneAsync("Second");
  frame();
  auto second = Scenes::loadSceneAsync("First");
  frames(10);
  EXPECT_TRUE(second->isDone);
  EXPECT_TRUE(first->failed);
  // A superseded operation fails without becoming done, so code that waits for isDone must look at
  // failed too.
  EXPECT_FALSE(first->isDone);
  EXPECT_EQ(Scenes::activeSceneName(), "First");
}

TEST_F(SceneTest, UnknownSceneNameIsAnErrorAndTheSceneStays) {
  test::LogCapture log;
  Scenes::loadScene("Nowhere");
  // An operation is returned even for an unknown name and carries the failure; each of the two
  // calls logs one error.
  auto op = Scenes::loadSceneAsync("Nowhere");
  frames(10);
  EXPECT_EQ(Scenes::activeSceneName(), "First");
  EXPECT_TRUE(op->failed);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(log.count(LogLevel::Error, "Scene \"Nowhere\" is not a known scene; staying in \"First\""), 2);
}

TEST_F(SceneTest, NewObjectsOfTheBuilderStartOnTheFirstFrameAfterTheLoad) {
  struct Counter : Component {
    int updates = 0;
    bool started = false;
    void start() override { started = true; }
    void update() override { ++updates; }
  };
  world->sceneManager().registerScene("Counting", [](Scene& s) { s.createObject("C").addComponent<Counter>(); });
  Scenes::loadScene("Counting");
  frame();
  auto* counter = world->findObjectOfType<Counter>();
  ASSERT_NE(counter, nullptr);
  // The load comes at the end of the first frame, after its starts and updates, so the counter
  // exists but has not begun. The second frame brings start and one update.
  EXPECT_FALSE(counter->started);
  frame();
  EXPECT_TRUE(counter->started);
  EXPECT_EQ(counter->updates, 1);
}

// Notes its own lifecycle in a journal the test keeps.
struct Journaled : Component {
  explicit Journaled(std::vector<std::string>& journal) : journal(journal) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void note(const char* what) { journal.push_back(gameObject().name() + " " + what); }
  std::vector<std::string>& journal;
};

// Leaves debris behind when it goes, as a crate that breaks would.
struct LeavesDebris : Component {
  explicit LeavesDebris(std::vector<std::string>& journal) : journal(journal) {}
  // Created without a parent during the unload, so it is not carried off as a child of the dying
  // object.
  void onDestroy() override { GameObject::create("Debris").addComponent<Journaled>(journal); }
  std::vector<std::string>& journal;
};

TEST_F(SceneTest, ObjectsMadeWhileTheSceneUnloadsGoWithItThroughTheirWholeLifecycle) {
  std::vector<std::string> journal;
  make("Crate").addComponent<LeavesDebris>(journal);
  Scenes::loadScene("Second");
  frame();
  // Crate writes nothing, so these entries are Debris's alone; it lives and dies within the unload
  // and therefore gets no start or update.
  EXPECT_EQ(journal, (std::vector<std::string>{"Debris awake", "Debris enable", "Debris disable", "Debris destroy"}));
  EXPECT_EQ(world->findObject("Debris", true), nullptr);
  EXPECT_NE(world->findObject("Fresh"), nullptr);
}

}  // namespace
}  // namespace hp
