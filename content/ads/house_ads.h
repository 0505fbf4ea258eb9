#pragma once
// The game's own ads for the local ad network: posters of its places and a rider, painted in
// code and registered as texture resources, with their headlines.
#include <vector>

namespace hp {
class World;
struct HouseAd;
}  // namespace hp

namespace hp::content {

/// Registers the posters in the world's resources (once; painted on a worker thread, plain
/// panels of their tint until then) and returns the ads that show them.
std::vector<HouseAd> makeHouseAds(World& world);

}  // namespace hp::content
