#pragma once
// A fresh world per test, stepped at a fixed 60 frames per second.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"

namespace hp::test {

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() : world(std::make_unique<World>(1234)) {}
  // The world goes first, while the test's own members that its hooks may touch still exist.
  void TearDown() override { world.reset(); }

  /// Runs `n` frames of 1/60 s.
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->step(1.0 / 60.0);
  }
  void frame() { frames(1); }

  Scene& scene() { return world->activeScene(); }
  GameObject& make(const std::string& name, Transform* parent = nullptr) { return scene().createObject(name, parent); }

  std::unique_ptr<World> world;
};

}  // namespace hp::test
