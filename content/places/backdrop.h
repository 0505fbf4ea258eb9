#pragma once
// Low-poly pieces of the places' backdrops, added to a Scenery batch: buildings, trees,
// lamps, cars, huts, mountains. Every piece stands on its `base` point.
#include "content/places/scenery.h"
#include "engine/core/math.h"

namespace hp::content {

namespace backdrop {

/// A block with a band of windows round every `floorsPerBand`-th floor and a parapet round the
/// roof.
void building(Scenery& s, const Vec3& base, const Vec3& size, const Color& wall, const Color& windows,
              int floorsPerBand = 1);
/// A round-crowned street tree.
void roundTree(Scenery& s, const Vec3& base, float height, const Color& leaves);
/// A pine of stacked cones.
void pine(Scenery& s, const Vec3& base, float height, const Color& needles, bool snowy);
/// A leaning palm with a crown of fronds.
void palm(Scenery& s, const Vec3& base, float height, float lean, const Color& fronds);
void streetLamp(Scenery& s, const Vec3& base, const Color& pole, const Color& lamp);
/// A small car facing along +Z.
void car(Scenery& s, const Vec3& base, float yaw, const Color& body);
/// A beach umbrella and its pole.
void umbrella(Scenery& s, const Vec3& base, const Color& canopy);
/// A hut with a gable roof, its door side facing -Z.
void hut(Scenery& s, const Vec3& base, const Vec3& size, const Color& wall, const Color& roof, float yaw = 0);
/// A mountain: a rocky cone with a snow cap.
void mountain(Scenery& s, const Vec3& base, float radius, float height, const Color& rock, const Color& snow);
/// A bench facing -X.
void bench(Scenery& s, const Vec3& base, const Color& wood);

}  // namespace backdrop

}  // namespace hp::content
