/*
 * Covers the pool and the registry that finds pools by name. A pool fills itself with inactive
 * instances parented under it, hands them out active and without a parent, makes another when it
 * runs dry and takes returned ones back for reuse. The registry collects the pools among its
 * children and keeps a single shared instance of itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/game/effects/effects_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

class ObjectPoolTest : public EffectsTest {};

TEST_F(ObjectPoolTest, MakesItsInstancesInactiveUnderThePoolAndGrowsOnDemand) {
  XPEffects& registry = buildRegistry({{"Landing", {effectTemplate("Spark", {1.0f})}, 5}});
  XPObjectPool& pool = poolNamed(registry, "Landing");
  ASSERT_EQ(pool.m_Pool.size(), 5u);
  for (const Ref<GameObject>& instance : pool.m_Pool) {
    ASSERT_TRUE(instance);
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_EQ(instance->transform().parent(), &pool.transform());
    auto* lifetime = instance->getComponent<XPEffectsParticleEnded>();
    ASSERT_NE(lifetime, nullptr);
    EXPECT_EQ(lifetime->myPool.get(), &pool);
  }

  std::vector<GameObject*> taken;
  // One more than the pool holds, so the sixth has to be made on demand. The set shows that no
  // instance is handed out twice.
  for (int i = 0; i < 6; ++i) taken.push_back(pool.GetGameObjectFromPool());
  std::set<GameObject*> distinct(taken.begin(), taken.end());
  EXPECT_EQ(distinct.size(), 6u);
  for (GameObject* instance : taken) {
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->activeInHierarchy());
    // Without a parent, an instance in play neither moves with its pool nor depends on the pool
    // being active.
    EXPECT_EQ(instance->transform().parent(), nullptr);
  }
  EXPECT_TRUE(pool.m_Pool.empty());

  for (GameObject* instance : taken) pool.ReturnGameObjectToPool(*instance);
  // Growth is permanent: the instance made on demand joins the other five.
  EXPECT_EQ(pool.m_Pool.size(), 6u);
  // A Ref turns false once its object is destroyed, and the frame lets a deferred destruction
  // happen before the check.
  std::vector<Ref<GameObject>> held(taken.begin(), taken.end());
  frame();
  for (const Ref<GameObject>& instance : held) EXPECT_TRUE(instance) << "the pool never destroys an instance";
}

TEST_F(ObjectPoolTest, ReusesTheInstanceReturnedLongestAgo) {
  XPEffects& registry = buildRegistry({{"Landing", {effectTemplate("Spark", {1.0f})}, 2}});
  XPObjectPool& pool = poolNamed(registry, "Landing");
  GameObject* first = pool.GetGameObjectFromPool();
  GameObject* second = pool.GetGameObjectFromPool();
  GameObject* third = pool.GetGameObjectFromPool();  // made on demand
  // Returns join the back of the queue and takes come from the front, so second, third, first come
  // out in the order they went in, whatever order they were made in.
  pool.ReturnGameObjectToPool(*second);
  pool.ReturnGameObjectToPool(*third);
  pool.ReturnGameObjectToPool(*first);
  EXPECT_EQ(pool.GetGameObjectFromPool(), second);
  EXPECT_EQ(pool.GetGameObjectFromPool(), third);
  EXPECT_EQ(pool.GetGameObjectFromPool(), first);
}

TEST_F(ObjectPoolTest, ReturningKeepsTheWorldPosition) {
  XPEffects& registry = buildRegistry({{"Landing", {effectTemplate("Spark", {1.0f})}, 1}});
  XPObjectPool& pool = poolNamed(registry, "Landing");
  // Moves the pool off the origin so that the two ways of reparenting differ: keeping the local
  // position would put (3, 4, 5) at (13, 4, 5).
  pool.transform().setPosition({10, 0, 0});
  GameObject* instance = pool.GetGameObjectFromPool();
  instance->transform().setPosition({3, 4, 5});
  pool.ReturnGameObjectToPool(*instance);
  EXPECT_EQ(instance->transform().position(), Vec3(3, 4, 5));
  EXPECT_EQ(pool.GetGameObjectFromPool()->transform().position(), Vec3(3, 4, 5));
}

TEST_F(ObjectPoolTest, AMissingTemplateIsAnErrorAndNothingIsAdded) {
  LogCapture log;
  // Two ways to lack a template: a list holding an empty one, and an empty list. Each attempted
  // instance logs its own error, hence 3 and 2.
  XPEffects& registry = buildRegistry({{"Broken", {Template()}, 3}, {"Empty", {}, 2}});
  XPObjectPool& broken = poolNamed(registry, "Broken");
  XPObjectPool& empty = poolNamed(registry, "Empty");
  EXPECT_TRUE(broken.m_Pool.empty());
  EXPECT_TRUE(empty.m_Pool.empty());
  EXPECT_EQ(log.count(LogLevel::Error, "Broken: template missing"), 3);
  EXPECT_EQ(log.count(LogLevel::Error, "Empty: template missing"), 2);

  log.clear();
  // The pool is empty, so the request tries to make an instance, logs once more and yields null;
  // callers have to be ready for that.
  EXPECT_EQ(broken.GetGameObjectFromPool(), nullptr);
  EXPECT_EQ(log.count(LogLevel::Error, "template missing"), 1);
  EXPECT_TRUE(broken.m_Pool.empty());
}

TEST_F(ObjectPoolTest, TwoTemplatesGiveAMixOfBoth) {
  // The template is chosen per instance, not per pool. If each pick is an even draw, 40 picks of
  // one colour have odds of 2 in 2^40, so chance practically never fails this test.
  XPEffects& registry = buildRegistry({{"Fire", {effectTemplate("Red", {1.0f}), effectTemplate("Blue", {1.0f})}, 40}});
  std::set<std::string> names;
  for (const Ref<GameObject>& instance : poolNamed(registry, "Fire").m_Pool) names.insert(instance->name());
  EXPECT_EQ(names, (std::set<std::string>{"Red", "Blue"}));
}

TEST_F(ObjectPoolTest, TheRegistryFindsTheFirstPoolOfANameAndSkipsChildrenWithoutPools) {
  XPEffects& registry = buildRegistry({{"Landing", {effectTemplate("A", {1.0f})}, 1},
                                       {"Decoration", {}, -1},
                                       {"Landing", {effectTemplate("B", {1.0f})}, 1},
                                       {"Explode", {effectTemplate("C", {1.0f})}, 1}});
  // Both pools named "Landing" are kept, but a lookup by name reaches only the first; the child
  // without a pool is left out.
  ASSERT_EQ(registry.xpEff.size(), 3u);
  XPObjectPool* landing = registry.CheckIfInPool("Landing");
  ASSERT_NE(landing, nullptr);
  EXPECT_EQ(landing->m_Pool.front()->name(), "A");
  EXPECT_EQ(registry.CheckIfInPool("Explode")->m_Pool.front()->name(), "C");
  EXPECT_EQ(registry.CheckIfInPool("Decoration"), nullptr);
  EXPECT_EQ(registry.CheckIfInPool("landing"), nullptr) << "names compare case-sensitively";
  EXPECT_EQ(XPEffects::Instance.get(), &registry);
}

TEST_F(ObjectPoolTest, ASecondRegistryDestroysItsOwnObject) {
  XPEffects& first = buildRegistry({{"Landing", {effectTemplate("A", {1.0f})}, 1}});
  GameObject& other = make("Effects 2");
  // Holds a Ref because the plain reference dangles once the frame has destroyed the object.
  Ref<GameObject> second = &other;
  other.addComponent<XPEffects>();
  frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(XPEffects::Instance.get(), &first);
}

TEST_F(ObjectPoolTest, StartUpWithoutACameraIsAnError) {
  LogCapture log;
  // No pools and no camera, so the missing camera is the one thing wrong with this registry.
  buildRegistry({}, false);
  frame();
  EXPECT_EQ(log.count(LogLevel::Error, "Effects requires a reference to a camera to work"), 1);
}

}  // namespace
}  // namespace hp::test
