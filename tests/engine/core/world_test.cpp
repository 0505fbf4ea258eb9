#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <memory>

namespace hp {
namespace {

TEST(WorldLifetimeTest, TheCurrentWorldIsAlwaysALiveOneWhateverOrderWorldsGoIn) {
  ASSERT_EQ(World::currentOrNull(), nullptr);
  {
    // A runner that replaces its world: the new one is made before the old one goes.
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    EXPECT_EQ(World::currentOrNull(), second.get());
    first.reset();
    EXPECT_EQ(World::currentOrNull(), second.get());
    auto third = std::make_unique<World>();
    second->makeCurrent();
    third.reset();
    EXPECT_EQ(World::currentOrNull(), second.get());
  }
  EXPECT_EQ(World::currentOrNull(), nullptr);
  {
    // The current world going while older ones live hands over to the newest of those.
    World outer;
    auto inner = std::make_unique<World>();
    auto newest = std::make_unique<World>();
    inner.reset();
    EXPECT_EQ(World::currentOrNull(), newest.get());
    newest.reset();
    EXPECT_EQ(World::currentOrNull(), &outer);
  }
  EXPECT_EQ(World::currentOrNull(), nullptr);
}

}  // namespace
}  // namespace hp
