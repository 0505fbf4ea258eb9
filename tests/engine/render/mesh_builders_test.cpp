/*
 * Checks the geometry that the mesh builders produce: triangle winding against stored normals,
 * facing, bounds, triangle counts and colours. Two shared helpers do most of the work, one walking
 * the triangles and one comparing bounds, and the tests feed them solids, a plane, a swept ramp
 * and a merged mesh. Bad input is covered too: an extrusion with too few points, an empty part in
 * a merge, and index lists that a mesh must refuse while keeping its old geometry.
 */
#include "engine/render/mesh_builders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/log_capture.h"

namespace hp {
namespace {

// Every triangle's stored normals equal its winding normal, are unit length, and (for the
// convex solids) point away from the centre; the bounds enclose exactly the expected box.
void expectFlatOutwardFaces(const Mesh& mesh, bool convex) {
  // Without this an empty mesh would pass, as the loop below would check nothing. The size check
  // after it keeps the normal lookups in range.
  ASSERT_GT(mesh.triangleCount(), 0u);
  ASSERT_EQ(mesh.normals().size(), mesh.vertexCount());
  for (std::size_t t = 0; t < mesh.indices().size(); t += 3) {
    const std::uint32_t i0 = mesh.indices()[t], i1 = mesh.indices()[t + 1], i2 = mesh.indices()[t + 2];
    const Vec3& a = mesh.positions()[i0];
    // The order of the three indices decides the sign of the cross product, so a triangle listed
    // the wrong way round gives the opposite normal.
    const Vec3 winding = glm::normalize(glm::cross(mesh.positions()[i1] - a, mesh.positions()[i2] - a));
    for (std::uint32_t i : {i0, i1, i2}) {
      EXPECT_NEAR(glm::length(mesh.normals()[i]), 1.0f, 1e-4f);
      EXPECT_GT(glm::dot(mesh.normals()[i], winding), 0.999f) << "triangle " << t / 3;
    }
    // Needs a centre that lies inside the solid. On a flat plane the vector from centre to
    // centroid is at right angles to the normal, the dot product is 0 and the check would fail.
    if (convex) {
      const Vec3 centroid = (a + mesh.positions()[i1] + mesh.positions()[i2]) / 3.0f;
      EXPECT_GT(glm::dot(winding, centroid - mesh.bounds().center()), 0.0f) << "triangle " << t / 3;
    }
  }
}

void expectBounds(const Mesh& mesh, const Vec3& min, const Vec3& max) {
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(mesh.bounds().min[k], min[k], 1e-4f) << "axis " << k;
    EXPECT_NEAR(mesh.bounds().max[k], max[k], 1e-4f) << "axis " << k;
  }
}

struct SolidCase {
  std::string name;
  std::function<std::shared_ptr<Mesh>()> build;
  Vec3 min, max;
};

TEST(MeshBuildersTest, SolidsHaveFlatOutwardNormalsAndExactBounds) {
  // The capsule's height of 3 includes its caps, so it ends at 1.5 like the cylinder. Eight sides
  // put vertices on both the x and z axes; six would reach the full radius on one axis but only
  // 0.433 of 0.5 on the other.
  const std::vector<SolidCase> cases = {
      {"box",
       [] {
         return meshes::box({2, 1, 4});
       },
       {-1, -0.5f, -2},
       {1, 0.5f, 2}},
      {"cylinder", [] { return meshes::cylinder(0.5f, 3, 8); }, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
      {"sphere", [] { return meshes::sphere(2, 8, 6); }, {-2, -2, -2}, {2, 2, 2}},
      {"capsule", [] { return meshes::capsule(0.5f, 3, 8, 3); }, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = c.build();
    expectFlatOutwardFaces(*mesh, true);
    expectBounds(*mesh, c.min, c.max);
  }
}

TEST(MeshBuildersTest, PlaneFacesUpAcrossItsCells) {
  auto mesh = meshes::plane(4, 6, 2, 3);
  // 2 x 3 cells with two triangles each.
  EXPECT_EQ(mesh->triangleCount(), 12u);
  expectFlatOutwardFaces(*mesh, false);
  for (const Vec3& n : mesh->normals()) EXPECT_NEAR(n.y, 1.0f, 1e-5f);
  expectBounds(*mesh, {-2, 0, -3}, {2, 0, 3});
}

TEST(MeshBuildersTest, HalfPipeProfileSweptAlongAPathFacesIntoTheBowl) {
  // A U: down the left wall, across the flat, up the right wall; swept 10 units along +Z.
  const std::vector<Vec2> profile = {{-4, 3}, {-3, 0.5f}, {-2, 0}, {2, 0}, {3, 0.5f}, {4, 3}};
  auto ramp = meshes::extrude(profile, {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
  // Six profile points make 5 strips and three path points make 2 stretches, with two triangles
  // for each piece: 20.
  EXPECT_EQ(ramp->triangleCount(), 2u * 5u * 2u);
  expectFlatOutwardFaces(*ramp, false);
  expectBounds(*ramp, {-4, 0, 0}, {4, 3, 10});
  for (std::size_t v = 0; v < ramp->vertexCount(); ++v) {
    const Vec3& p = ramp->positions()[v];
    const Vec3& n = ramp->normals()[v];
    EXPECT_GT(n.y, 0.0f);  // riding surfaces look up ...
    // The limit of 2.5 skips the vertices at x = -2 and 2, where the flat floor, with no sideways
    // normal, meets the walls.
    if (p.x < -2.5f) {
      EXPECT_GT(n.x, 0.0f);
    }  // ... and the walls look into the bowl
    if (p.x > 2.5f) {
      EXPECT_LT(n.x, 0.0f);
    }
    EXPECT_NEAR(n.z, 0.0f, 1e-5f);
  }
}

TEST(MeshBuildersTest, ExtrusionWithTooFewPointsIsEmptyWithAWarning) {
  test::LogCapture log;
  EXPECT_EQ(meshes::extrude({{0, 0}}, {{0, 0, 0}, {0, 0, 1}})->triangleCount(), 0u);
  EXPECT_EQ(log.count(LogLevel::Warning, "extrusion"), 1);
}

TEST(MeshBuildersTest, MergePlacesPartsInWorldAndKeepsMirroredPartsOutward) {
  auto cube = meshes::box(Vec3(1));
  const Mat4 right = glm::translate(Mat4(1.0f), Vec3(5, 0, 0));
  // A negative scale on one axis reverses the winding, so merge() has to turn these triangles
  // round again to keep them facing outward.
  const Mat4 mirrored = glm::scale(glm::translate(Mat4(1.0f), Vec3(-5, 0, 0)), Vec3(-1, 1, 1));
  // The part without a mesh is skipped: the count below is that of two cubes.
  auto merged = meshes::merge({{cube, right, Color::white()}, {nullptr}, {cube, mirrored, Color(1, 0, 0)}});
  EXPECT_EQ(merged->triangleCount(), 2 * cube->triangleCount());
  expectBounds(*merged, {-5.5f, -0.5f, -0.5f}, {5.5f, 0.5f, 0.5f});
  // Not convex as a whole: the left face of the right-hand cube looks back toward the common
  // centre. The loop at the end checks facing per cube instead.
  expectFlatOutwardFaces(*merged, false);
  ASSERT_EQ(merged->colors().size(), merged->vertexCount());
  EXPECT_EQ(merged->colors().front(), Color::white());
  EXPECT_EQ(merged->colors().back(), Color(1, 0, 0));
  // Each part's normals still face away from its own centre.
  for (std::size_t v = 0; v < merged->vertexCount(); ++v) {
    const Vec3 centre{merged->positions()[v].x > 0 ? 5.0f : -5.0f, 0, 0};
    EXPECT_GT(glm::dot(merged->normals()[v], merged->positions()[v] - centre), 0.0f);
  }
}

TEST(MeshTest, RefusesBadIndicesAndKeepsItsGeometry) {
  test::LogCapture log;
  Mesh mesh("Deck");
  ASSERT_TRUE(mesh.set({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {0, 1, 2}));
  const auto revision = mesh.revision();
  // Refused because indices 1 and 2 have no vertex; the next call because two indices make no
  // triangle.
  EXPECT_FALSE(mesh.set({{0, 0, 0}}, {0, 1, 2}));
  EXPECT_FALSE(mesh.set({{0, 0, 0}, {0, 1, 0}}, {0, 1}));
  EXPECT_EQ(mesh.vertexCount(), 3u);
  EXPECT_EQ(mesh.revision(), revision);
  EXPECT_EQ(log.count(LogLevel::Error, "Deck"), 2);
  mesh.setColor(Color(0, 1, 0));
  // A colour change alone must raise the revision too, while the refused calls above left it as it
  // was.
  EXPECT_GT(mesh.revision(), revision);
}

}  // namespace
}  // namespace hp
