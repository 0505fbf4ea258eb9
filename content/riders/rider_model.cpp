/*
 * Turns a RiderProfile into a jointed figure made of merged primitive shapes. skeletonOf says
 * where each joint sits, partsOf lists a joint's coloured pieces in that joint's own space, and
 * partMesh merges them, while outlineMesh inflates the same pieces and turns them inside out.
 * buildRiderModel walks the skeleton and hangs both meshes on each joint object. The crash
 * ragdolls reuse the skeleton, names, meshes and outlines, so a change to these reaches them as
 * well.
 */
#include "content/riders/rider_model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"

namespace hp::content {

namespace {

using meshes::MeshPart;

// Scales first, about the piece's own origin, and then moves, so `at` is never scaled. With y
// scale 0.85 and `at` 0.3, a point at y 0.1 lands at 0.385.
Mat4 placed(const Vec3& at, const Vec3& scale = Vec3(1)) { return glm::scale(glm::translate(Mat4(1.0f), at), scale); }

MeshPart part(std::shared_ptr<Mesh> mesh, const Vec3& at, const Color& tint, const Vec3& scale = Vec3(1)) {
  return MeshPart{std::move(mesh), placed(at, scale), tint};
}

/// One white material for every rider: the parts carry their colours in their vertices.
std::shared_ptr<Material> riderMaterial() {
  // Created once, on the first call, and shared by every rider built here; code that wants another
  // look must copy it, as the ghost does.
  static const auto material = [] {
    auto m = std::make_shared<Material>("RiderBody", Color::white());
    m->smoothness = 0.15f;
    return m;
  }();
  return material;
}

// Helmet, cap and beanie use headwearColor and draw no hair; the other styles are hair alone and
// ignore that colour. The small z shifts such as -0.01f are plain units and do not grow with h.
void addHeadwear(std::vector<MeshPart>& parts, const RiderProfile& look, float h) {
  using H = RiderProfile::Headwear;
  const Color hw = look.headwearColor;
  // A little more than the skull's 0.12 * h, so the shells enclose it. For Short, the shell's top
  // is at about 0.259 * h, just above the skull's top at 0.246 * h; a flatter or lower shell would
  // let the skin poke through.
  const float r = 0.125f * h;
  switch (look.headwear) {
    case H::Helmet:
      parts.push_back(part(meshes::sphere(r * 1.12f, 10, 6), {0, 0.15f * h, -0.005f}, hw, {1, 0.85f, 1.05f}));
      parts.push_back(part(meshes::box({0.2f * h, 0.025f * h, 0.06f * h}), {0, 0.18f * h, 0.12f * h}, hw));
      break;
    case H::Cap:
      parts.push_back(part(meshes::sphere(r * 1.04f, 10, 6), {0, 0.16f * h, 0}, hw, {1, 0.7f, 1}));
      parts.push_back(part(meshes::box({0.18f * h, 0.02f * h, 0.14f * h}), {0, 0.17f * h, 0.15f * h}, hw));
      break;
    case H::Beanie:
      parts.push_back(part(meshes::sphere(r * 1.06f, 10, 6), {0, 0.17f * h, 0}, hw, {1, 0.95f, 1}));
      parts.push_back(part(meshes::sphere(0.035f * h, 6, 4), {0, 0.3f * h, 0}, Color::white()));
      break;
    case H::Ponytail:
      parts.push_back(part(meshes::sphere(r * 1.03f, 10, 6), {0, 0.145f * h, -0.01f}, look.hair, {1, 0.9f, 1}));
      parts.push_back(part(meshes::box({0.06f * h, 0.22f * h, 0.06f * h}), {0, 0.06f * h, -0.15f * h}, look.hair));
      break;
    case H::LongHair:
      parts.push_back(part(meshes::sphere(r * 1.04f, 10, 6), {0, 0.145f * h, -0.01f}, look.hair, {1, 0.9f, 1}));
      parts.push_back(part(meshes::box({0.25f * h, 0.28f * h, 0.07f * h}), {0, 0.02f * h, -0.1f * h}, look.hair));
      break;
    case H::Buns:
      parts.push_back(part(meshes::sphere(r * 1.03f, 10, 6), {0, 0.145f * h, -0.01f}, look.hair, {1, 0.9f, 1}));
      parts.push_back(part(meshes::sphere(0.055f * h, 8, 5), {-0.1f * h, 0.25f * h, -0.02f}, look.hair));
      parts.push_back(part(meshes::sphere(0.055f * h, 8, 5), {0.1f * h, 0.25f * h, -0.02f}, look.hair));
      break;
    case H::Short:
      parts.push_back(part(meshes::sphere(r * 1.03f, 10, 6), {0, 0.15f * h, -0.01f}, look.hair, {1, 0.85f, 1}));
      break;
  }
}

}  // namespace

std::string_view jointName(RiderJoint joint) {
  switch (joint) {
    case RiderJoint::Hips: return "Hips";
    case RiderJoint::Torso: return "Torso";
    case RiderJoint::Head: return "Head";
    case RiderJoint::ArmL: return "ArmL";
    case RiderJoint::ForearmL: return "ForearmL";
    case RiderJoint::ArmR: return "ArmR";
    case RiderJoint::ForearmR: return "ForearmR";
    case RiderJoint::ThighL: return "ThighL";
    case RiderJoint::ShinL: return "ShinL";
    case RiderJoint::ThighR: return "ThighR";
    case RiderJoint::ShinR: return "ShinR";
  }
  // Reached only by a value that matches none of the cases.
  return "Joint";
}

std::string riderJointName(const std::string& rider, RiderJoint joint) {
  return rider + "_" + std::string(jointName(joint));
}

// Each position is relative to the parent joint, and parents must come before their children
// because the builders look them up as they go. The hips name themselves as parent, which is
// ignored since fromRoot is true. Height is a scale factor, not a length: with h = 1 the hips are
// at 0.92, the torso at 0.96, the head joint at 1.58 and the top of the skull at about 1.83. Build
// only moves shoulders and thighs apart.
std::vector<JointPlacement> skeletonOf(const RiderProfile& look) {
  const float h = look.height;
  const float b = look.build;
  using J = RiderJoint;
  return {
      {J::Hips, J::Hips, true, {0, 0.92f * h, -0.04f}}, {J::Torso, J::Hips, false, {0, 0.04f * h, 0}},
      {J::Head, J::Torso, false, {0, 0.62f * h, 0}},    {J::ArmL, J::Torso, false, {-0.23f * b * h, 0.5f * h, 0}},
      {J::ForearmL, J::ArmL, false, {0, -0.3f * h, 0}}, {J::ArmR, J::Torso, false, {0.23f * b * h, 0.5f * h, 0}},
      {J::ForearmR, J::ArmR, false, {0, -0.3f * h, 0}}, {J::ThighL, J::Hips, false, {-0.1f * b * h, -0.04f * h, 0}},
      {J::ShinL, J::ThighL, false, {0, -0.45f * h, 0}}, {J::ThighR, J::Hips, false, {0.1f * b * h, -0.04f * h, 0}},
      {J::ShinR, J::ThighR, false, {0, -0.45f * h, 0}},
  };
}

namespace {

// Limb pieces hang down from the joint's origin, so turning a joint swings the limb about its
// upper end. They are longer than the distance to the next joint (thigh 0.48 * h against 0.45 * h
// to the knee), so neighbours overlap where they meet. Limb capsules thicken with build b, but
// their lengths depend on h alone.
std::vector<MeshPart> partsOf(const RiderProfile& look, RiderJoint joint) {
  const float h = look.height;
  const float b = look.build;
  std::vector<MeshPart> parts;
  switch (joint) {
    case RiderJoint::Hips:
      parts.push_back(part(meshes::box({0.32f * b * h, 0.17f * h, 0.2f * h}), {0, -0.02f * h, 0}, look.trousers));
      break;
    case RiderJoint::Torso:
      parts.push_back(part(meshes::box({0.38f * b * h, 0.5f * h, 0.22f * h}), {0, 0.28f * h, 0}, look.top));
      parts.push_back(part(meshes::cylinder(0.055f * h, 0.12f * h, 8), {0, 0.57f * h, 0}, look.skin));
      break;
    case RiderJoint::Head:
      parts.push_back(part(meshes::sphere(0.12f * h, 10, 7), {0, 0.12f * h, 0}, look.skin, {0.95f, 1.05f, 1}));
      parts.push_back(part(meshes::box({0.025f * h, 0.035f * h, 0.02f * h}), {-0.045f * h, 0.14f * h, 0.11f * h},
                           Color::fromRgb(0x1a1a22)));
      parts.push_back(part(meshes::box({0.025f * h, 0.035f * h, 0.02f * h}), {0.045f * h, 0.14f * h, 0.11f * h},
                           Color::fromRgb(0x1a1a22)));
      addHeadwear(parts, look, h);
      break;
    case RiderJoint::ArmL:
    case RiderJoint::ArmR:
      parts.push_back(part(meshes::capsule(0.058f * b * h, 0.34f * h, 8, 2), {0, -0.15f * h, 0}, look.top));
      break;
    case RiderJoint::ForearmL:
    case RiderJoint::ForearmR:
      parts.push_back(part(meshes::capsule(0.046f * b * h, 0.28f * h, 8, 2), {0, -0.13f * h, 0}, look.skin));
      parts.push_back(part(meshes::sphere(0.052f * h, 8, 5), {0, -0.29f * h, 0.01f}, look.skin));
      break;
    case RiderJoint::ThighL:
    case RiderJoint::ThighR:
      parts.push_back(part(meshes::capsule(0.078f * b * h, 0.48f * h, 8, 2), {0, -0.21f * h, 0}, look.trousers));
      break;
    case RiderJoint::ShinL:
    case RiderJoint::ShinR:
      // Shorts bare only the shins; the thighs keep the trousers colour either way.
      parts.push_back(part(meshes::capsule(0.06f * b * h, 0.44f * h, 8, 2), {0, -0.2f * h, 0},
                           look.shorts ? look.skin : look.trousers));
      parts.push_back(part(meshes::box({0.11f * h, 0.08f * h, 0.25f * h}), {0, -0.44f * h, 0.05f * h}, look.shoes));
      break;
  }
  return parts;
}

/// Material of the outline: unlit, so it reads the same in sun and shade.
std::shared_ptr<Material> outlineMaterial() {
  static const auto material = [] {
    auto m = std::make_shared<Material>("RiderOutline", Color::black(), Color::fromRgb(kRiderOutlineColor));
    m->smoothness = 0;
    return m;
  }();
  return material;
}

}  // namespace

// Builds a new mesh on every call; nothing is cached.
std::shared_ptr<Mesh> partMesh(const RiderProfile& look, RiderJoint joint) {
  auto mesh = meshes::merge(partsOf(look, joint));
  mesh->setName(look.name + "_" + std::string(jointName(joint)));
  return mesh;
}

std::shared_ptr<Mesh> outlineMesh(const RiderProfile& look, RiderJoint joint) {
  // Each piece grown by the outline's thickness on every side, about its own centre.
  std::vector<MeshPart> parts = partsOf(look, joint);
  for (MeshPart& piece : parts) {
    const Bounds bounds = piece.mesh->bounds();
    // The lengths of the matrix's first three columns are the piece's scale on each axis, and stay
    // so even if it is also rotated.
    const Vec3 placedScale(glm::length(Vec3(piece.transform[0])), glm::length(Vec3(piece.transform[1])),
                           glm::length(Vec3(piece.transform[2])));
    // Half the piece's size as placed on the joint. The floor of 1e-3 keeps the division below
    // from hitting zero on a flat piece.
    const Vec3 half = glm::max(bounds.size() * 0.5f * placedScale, Vec3(1e-3f));
    // A separate factor for each axis gives an even rim. For a thickness of 0.02, a half size of
    // 0.1 grows by 1.2 to 0.12 and one of 0.25 by 1.08 to 0.27; one common factor would make the
    // rim thicker along the longer axis.
    const Vec3 grow = Vec3(1) + Vec3(kRiderOutlineThickness) / half;
    // Read from right to left: bring the centre to the origin, grow, move back, then place as
    // before. Growing about any other point would shift the piece and make the rim lopsided.
    piece.transform = piece.transform * glm::translate(Mat4(1), bounds.center()) * glm::scale(Mat4(1), grow) *
                      glm::translate(Mat4(1), -bounds.center());
    piece.tint = Color::white();
  }
  auto grown = meshes::merge(parts);
  // Turned inside out: with back faces culled, only the far side of the shell is drawn, a rim
  // just outside the body's own outline.
  std::vector<std::uint32_t> indices = grown->indices();
  // Swapping two corners reverses a triangle's winding: 0, 1, 2 becomes 0, 2, 1. The i + 2 bound
  // keeps the swap inside the list.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  std::vector<Vec3> normals = grown->normals();
  // The normals must turn with the faces, or they would point against the reversed winding.
  for (Vec3& n : normals) n = -n;
  auto mesh = std::make_shared<Mesh>(look.name + "_" + std::string(jointName(joint)) + "_Outline");
  mesh->set(grown->positions(), std::move(indices), std::move(normals));
  return mesh;
}

// The outline is a child object with no offset, so it follows its joint through every pose without
// being animated itself.
void addOutline(Scene& scene, GameObject& joint, const RiderProfile& look, RiderJoint which) {
  GameObject& outline = scene.createObject(joint.name() + "_Outline", &joint.transform());
  auto& renderer = outline.addComponent<MeshRenderer>(outlineMesh(look, which), outlineMaterial());
  // The shell wraps the body closely, so its shadow would fall on the body inside it.
  renderer.castShadows = false;
  renderer.receiveShadows = false;
}

// Sets only positions, so the figure starts upright with its arms hanging, and any pose comes from
// turning the joints later. The returned root carries no mesh; the caller may rename it, as the
// ghost does, without touching the joint names.
GameObject& buildRiderModel(Scene& scene, Transform& parent, const RiderProfile& look) {
  GameObject& root = scene.createObject(look.name, &parent);
  std::map<RiderJoint, Transform*> joints;
  for (const JointPlacement& placement : skeletonOf(look)) {
    // at() throws if a joint is listed before its parent, so a wrong order in skeletonOf shows up
    // at once.
    Transform& under = placement.fromRoot ? root.transform() : *joints.at(placement.parent);
    GameObject& joint = scene.createObject(riderJointName(look.name, placement.joint), &under);
    joint.transform().setLocalPosition(placement.position);
    joint.addComponent<MeshRenderer>(partMesh(look, placement.joint), riderMaterial());
    addOutline(scene, joint, look, placement.joint);
    joints[placement.joint] = &joint.transform();
  }
  return root;
}

}  // namespace hp::content
