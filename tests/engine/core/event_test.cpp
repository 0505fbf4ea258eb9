/*
 * Checks the order in which Event calls its handlers, which handler an unsubscribe removes, and
 * how changes made during a raise, or the death of a listener, affect later raises. Handlers
 * append to a log or bump a counter, and each test compares that record after raising. The
 * component test needs a world, because destruction takes effect only when a frame ends.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void onValue(int v) { log->push_back(name + std::to_string(v)); }
};

// A plain function carries no object, so its log is reached through this pointer; set it before
// raising freeHandler.
std::vector<std::string>* freeLog = nullptr;
void freeHandler(int v) { freeLog->push_back("free" + std::to_string(v)); }

TEST(EventTest, RaiseCallsEveryHandlerOnceInSubscriptionOrder) {
  std::vector<std::string> log;
  freeLog = &log;
  Listener a{&log, "a"}, b{&log, "b"};
  Event<int> e;
  e.subscribe(&a, &Listener::onValue);
  e.subscribe(freeHandler);
  e.subscribe(&b, &Listener::onValue);
  e.raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "free1", "b1"}));
}

TEST(EventTest, UnsubscribeRemovesTheLastOccurrenceAndIgnoresAbsentHandlers) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  Event<int> e;
  e.subscribe(&a, &Listener::onValue);
  e.subscribe(&b, &Listener::onValue);
  e.subscribe(&a, &Listener::onValue);
  // From a, b, a the second a goes and a, b remain; removing the first would leave b, a and log b2
  // before a2.
  e.unsubscribe(&a, &Listener::onValue);
  Listener absent{&log, "x"};
  e.unsubscribe(&absent, &Listener::onValue);
  e.unsubscribe(12345);
  e.raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
}

TEST(EventTest, ChangesDuringARaiseOnlyAffectLaterRaises) {
  std::vector<std::string> log;
  Event<int> e;
  // Declared ahead of the subscription because the handler captures it by reference and reads the
  // id only when it runs.
  Event<int>::SubscriptionId self = 0;
  self = e.subscribe([&](int v) {
    log.push_back("first" + std::to_string(v));
    e.unsubscribe(self);
    e.subscribe([&](int w) { log.push_back("late" + std::to_string(w)); });
  });
  e.subscribe([&](int v) { log.push_back("second" + std::to_string(v)); });
  e.raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first1", "second1"}));
  log.clear();
  e.raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"second2", "late2"}));
}

int heardByDeadListeners = 0;

// Listens to a hub that outlives it and forgets to unsubscribe when it goes.
struct ForgetfulListener : Component {
  void onScore(int) { ++heardByDeadListeners; }
};

class EventLifetimeTest : public test::WorldTest {};

TEST_F(EventLifetimeTest, AComponentDestroyedWithoutUnsubscribingIsNeverCalledAgain) {
  Event<int> hub;
  heardByDeadListeners = 0;
  for (int i = 0; i < 3; ++i) {
    GameObject& object = make("Listener");
    hub.subscribe(&object.addComponent<ForgetfulListener>(), &ForgetfulListener::onScore);
    hub.raise(1);
    destroy(object);
    frame();
  }
  // One call in each round gives 3; if dead listeners still heard the hub, the rounds would add 1,
  // 2 and 3 and give 6.
  EXPECT_EQ(heardByDeadListeners, 3);
  hub.raise(2);
  EXPECT_EQ(heardByDeadListeners, 3);
  // The dead subscriptions do not pile up as listeners come and go.
  EXPECT_LE(hub.size(), 1u);
}

}  // namespace
}  // namespace hp
