/*
 * Pins down the order and number of lifecycle hooks as objects are created, switched on and off,
 * updated and destroyed, and what lookups find at each stage. Recorder components write their
 * hooks to a journal that the tests compare with an exact list, often after clearing what the
 * setup wrote. Waking and enabling happen inside the call that causes them, while starts and
 * updates need a frame. A destroyed object stays valid until the frame ends, so tests step a frame
 * before they look for the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/template.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it receives into a shared journal as "<object>.<hook>".
class Recorder : public Component {
 public:
  explicit Recorder(Journal& journal) : journal_(journal) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

 private:
  // The name is read when the hook runs, so the object must still be reachable even in onDestroy.
  void note(const char* hook) { journal_.push_back(gameObject().name() + "." + hook); }
  Journal& journal_;
};

// Creates a child object during its first update and destroys another named object.
class Spawner : public Component {
 public:
  Spawner(Journal& journal, std::string victim) : journal_(journal), victim_(std::move(victim)) {}
  void update() override {
    // update runs every frame, so without this flag the test's second frame would add another
    // Spawned and disturb the journal.
    if (done_) return;
    done_ = true;
    GameObject::create("Spawned").addComponent<Recorder>(journal_);
    if (GameObject* v = World::current().findObject(victim_)) destroy(*v);
  }

 private:
  Journal& journal_;
  std::string victim_;
  bool done_ = false;
};

class LifecycleTest : public test::WorldTest {
 protected:
  Journal journal;
  std::vector<std::string> only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : journal) {
      // rfind with position 0 matches only at the beginning, so "A.start" with prefix "A." gives
      // "start" while other objects' entries drop out.
      if (e.rfind(prefix, 0) == 0) out.push_back(e.substr(prefix.size()));
    }
    return out;
  }
};

TEST_F(LifecycleTest, ActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  make("A").addComponent<Recorder>(journal);
  EXPECT_EQ(journal, (Journal{"A.awake", "A.onEnable"}));
  frames(2);
  EXPECT_EQ(only("A."),
            (std::vector<std::string>{"awake", "onEnable", "start", "update", "lateUpdate", "update", "lateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnlyOnce) {
  GameObject& a = make("A");
  a.setActive(false);
  a.addComponent<Recorder>(journal);
  frame();
  EXPECT_TRUE(journal.empty());
  // No frame passes between these switches, so the enable and disable hooks come from the calls
  // themselves; awake comes once and start waits for the frame below.
  a.setActive(true);
  a.setActive(false);
  a.setActive(true);
  frame();
  EXPECT_EQ(only("A."),
            (std::vector<std::string>{"awake", "onEnable", "onDisable", "onEnable", "start", "update", "lateUpdate"}));
}

TEST_F(LifecycleTest, DisablingTheComponentOrTheParentCallsOnDisableAndSkipsUpdates) {
  GameObject& parent = make("P");
  GameObject& child = make("C", &parent.transform());
  auto& r = child.addComponent<Recorder>(journal);
  frame();
  journal.clear();
  r.setEnabled(false);
  frame();
  r.setEnabled(true);
  // Switched off before the next frame, so the component enabled just above gets no update.
  parent.setActive(false);
  frame();
  EXPECT_EQ(journal, (Journal{"C.onDisable", "C.onEnable", "C.onDisable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  // Switching off the parent leaves the child's own flag alone; only the combined state turns
  // false.
  EXPECT_TRUE(child.activeSelf());
}

TEST_F(LifecycleTest, ObjectsCreatedAndDestroyedDuringAFrame) {
  // Spawner is made first and so updates before Victim, which puts Spawned.awake ahead of
  // Victim.update. Victim.start comes earlier still because starts run before the frame's updates.
  make("Spawner").addComponent<Spawner>(journal, "Victim");
  make("Victim").addComponent<Recorder>(journal);
  frame();
  // The victim still updates in the frame that destroys it: destruction is deferred to its end.
  // The spawned object wakes at once but neither starts nor updates until the next frame.
  EXPECT_EQ(journal, (Journal{"Victim.awake", "Victim.onEnable", "Victim.start", "Spawned.awake", "Spawned.onEnable",
                              "Victim.update", "Victim.lateUpdate", "Victim.onDisable", "Victim.onDestroy"}));
  journal.clear();
  frame();
  EXPECT_EQ(journal, (Journal{"Spawned.start", "Spawned.update", "Spawned.lateUpdate"}));
  EXPECT_EQ(world->findObject("Victim"), nullptr);
}

TEST_F(LifecycleTest, TimedDestroyHappensOnTimeWhetherTheObjectIsActiveOrNot) {
  // A popup hidden at once and removed a little later, one hidden while it waits, and one left
  // showing: all three go after half a second of game time, and not before.
  GameObject& hiddenFirst = make("HiddenFirst");
  hiddenFirst.setActive(false);
  destroy(hiddenFirst, 0.5f);
  GameObject& hiddenLater = make("HiddenLater");
  destroy(hiddenLater, 0.5f);
  GameObject& showing = make("Showing");
  showing.addComponent<Recorder>(journal);
  destroy(showing, 0.5f);
  // A Ref can be asked after its object is gone, whereas the plain references above dangle by
  // then.
  const Ref<GameObject> refs[] = {hiddenFirst, hiddenLater, showing};
  // At 60 frames a second 0.5 s is 30 frames: after 10 + 19 = 29 the objects must still be there,
  // and one further frame removes them.
  frames(10);
  hiddenLater.setActive(false);
  frames(19);
  for (const auto& ref : refs) EXPECT_TRUE(ref) << "gone early";
  EXPECT_TRUE(showing.getComponents<Component>().size() == 1) << "the timer is no component of the object";
  frame();
  for (const auto& ref : refs) EXPECT_FALSE(ref) << "still there after its time";
  EXPECT_EQ(only("Showing.").back(), "onDestroy");
}

// As it goes, leaves a marker component on its own object and a child object under it.
class LeavesTraces : public Component {
 public:
  explicit LeavesTraces(Journal& journal) : journal_(journal) {}
  // The Recorder is added while its object is already being switched off, yet it must still wake,
  // be enabled, then disabled and destroyed, with no start or update between.
  void onDisable() override { gameObject().addComponent<Recorder>(journal_); }
  // The child is created under a transform that is already going, so the destruction must also
  // reach objects that did not exist when it began.
  void onDestroy() override { make().addComponent<Recorder>(journal_); }

 private:
  GameObject& make() { return GameObject::create("Trace", &transform()); }
  Journal& journal_;
};

TEST_F(LifecycleTest, WhatADyingObjectAddsToItselfAsItGoesDiesWithIt) {
  GameObject& crate = make("Crate");
  crate.addComponent<LeavesTraces>(journal);
  frame();
  journal.clear();
  destroy(crate);
  frame();
  EXPECT_EQ(only("Crate."), (std::vector<std::string>{"awake", "onEnable", "onDisable", "onDestroy"}));
  EXPECT_EQ(only("Trace."), (std::vector<std::string>{"awake", "onEnable", "onDisable", "onDestroy"}));
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyTakesDescendantsAndRunsOnce) {
  GameObject& parent = make("P");
  parent.addComponent<Recorder>(journal);
  make("C", &parent.transform()).addComponent<Recorder>(journal);
  frame();
  journal.clear();
  destroy(parent);
  // Asking twice before the frame ends must not run the hooks twice. The list below has one
  // onDestroy for each object, and both onDisable calls come before the first onDestroy.
  destroy(parent);
  frame();
  EXPECT_EQ(journal, (Journal{"P.update", "C.update", "P.lateUpdate", "C.lateUpdate", "P.onDisable", "C.onDisable",
                              "P.onDestroy", "C.onDestroy"}));
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, RefReadsNullOnceItsObjectIsDestroyed) {
  GameObject& a = make("A");
  Recorder& r = a.addComponent<Recorder>(journal);
  Ref<GameObject> object(a);
  Ref<Recorder> component(r);
  Ref<Transform> placement(a.transform());
  destroy(a);
  EXPECT_TRUE(object);  // still there until the frame ends
  frame();
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_FALSE(placement);
  EXPECT_EQ(component.get(), nullptr);
}

TEST_F(LifecycleTest, TemplateTreeWakesAfterItIsComplete) {
  // A component that looks for a sibling component in awake: only works if the tree is whole.
  struct Finder : Component {
    bool sawSibling = false;
    void awake() override { sawSibling = gameObject().getComponentInChildren<Recorder>() != nullptr; }
  };
  Template tree("Tree", [this](Transform* parent) -> GameObject& {
    GameObject& root = GameObject::create("Root", parent);
    root.addComponent<Finder>();
    // Leaf comes after Finder, so a Finder woken as soon as it was added, as happens outside a
    // template, would find no Recorder yet.
    GameObject::create("Leaf", &root.transform()).addComponent<Recorder>(journal);
    return root;
  });
  GameObject& built = instantiate(tree, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
  EXPECT_TRUE(built.getComponent<Finder>()->sawSibling);
  // The builder sets no position, so this value comes from instantiate.
  EXPECT_EQ(built.transform().position(), Vec3(1, 2, 3));
}

TEST_F(LifecycleTest, FindAndGetComponentRespectActivation) {
  GameObject& root = make("Root");
  GameObject& hidden = make("Hidden", &root.transform());
  hidden.addComponent<Recorder>(journal);
  hidden.setActive(false);
  hidden.setTag("Secret");
  EXPECT_EQ(world->findObject("Hidden"), nullptr);
  EXPECT_EQ(world->findObject("Hidden", true), &hidden);
  EXPECT_EQ(root.getComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root.getComponentInChildren<Recorder>(true), nullptr);
  // The search through parents begins at the object itself, so it must agree with getComponent
  // here.
  EXPECT_EQ(hidden.getComponentInParent<Recorder>(), hidden.getComponent<Recorder>());
  EXPECT_TRUE(world->findObjectsWithTag("Secret").empty());
  hidden.setActive(true);
  EXPECT_EQ(world->findObjectsWithTag("Secret"), std::vector<GameObject*>{&hidden});
}

// Casts are decided once per class and kept: the kept answers must hold for every class asked
// about, for subclasses, unrelated classes and classes with a second base.
struct Shape : Component {};
struct Round : Shape {};
struct Named {
  virtual ~Named() = default;
  std::string label = "named";
};
struct Badge : Component, Named {};
// Named comes first, so in common layouts the Shape part does not sit at the start of the object
// and a cast to it must shift the pointer.
struct Wheel : Named, Round {};

TEST_F(LifecycleTest, GetComponentFindsBasesAndSecondBasesAgainAndAgain) {
  GameObject& a = make("A");
  Round& round = a.addComponent<Round>();
  Badge& badge = a.addComponent<Badge>();
  GameObject& b = make("B");
  Wheel& wheel = b.addComponent<Wheel>();
  // The first pass makes the cast decisions and the later ones read the kept answers, refusals
  // included.
  for (int again = 0; again < 3; ++again) {
    EXPECT_EQ(a.getComponent<Shape>(), &round);
    EXPECT_EQ(a.getComponent<Round>(), &round);
    EXPECT_EQ(a.getComponent<Badge>(), &badge);
    EXPECT_EQ(a.getComponent<Named>(), static_cast<Named*>(&badge)) << "a cross-cast to a second base";
    EXPECT_EQ(a.getComponent<Wheel>(), nullptr);
    EXPECT_EQ(b.getComponent<Shape>(), static_cast<Shape*>(&wheel)) << "a base that is not the first";
    EXPECT_EQ(b.getComponent<Named>()->label, "named");
    EXPECT_EQ(b.getComponent<Badge>(), nullptr);
    EXPECT_EQ(world->findObjectsOfType<Shape>(), (std::vector<Shape*>{&round, &wheel}));
  }
}

}  // namespace
}  // namespace hp
