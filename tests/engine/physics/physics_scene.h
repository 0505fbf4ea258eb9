#pragma once
// Small physics scenes for the tests: a flat triangle-mesh floor and falling shapes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

class PhysicsTest : public WorldTest {
 protected:
  PhysicsWorld& physics() { return world->get<PhysicsWorld>(); }

  /// A square floor of two triangles at height `y`, `half` metres either way.
  GameObject& floorMesh(float y = 0.0f, float half = 10.0f) {
    GameObject& floor = make("Floor");
    floor.transform().setPosition({0, y, 0});
    std::vector<Vec3> corners{{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    std::vector<std::uint32_t> triangles{0, 2, 1, 0, 3, 2};
    floor.addComponent<MeshCollider>(corners, triangles);
    return floor;
  }

  /// A dynamic sphere of `radius` and `mass` at `position`.
  RigidBody& ball(const Vec3& position, float radius = 0.5f, float mass = 1.0f, const std::string& name = "Ball") {
    GameObject& object = make(name);
    object.transform().setPosition(position);
    object.addComponent<SphereCollider>(radius);
    return object.addComponent<RigidBody>(mass);
  }
};

}  // namespace hp::test
