#include "content/ads/house_ads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/core/world.h"
#include "engine/services/local_ad_network.h"
#include "engine/ui/texture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {
namespace {

class HouseAds : public WorldTest {};

std::size_t colours(const Texture& t) {
  std::set<std::uint32_t> seen;
  const auto& p = t.rgba();
  // Samples every 97th pixel and packs red, green and blue into one number, leaving alpha out: 10,
  // 20, 30 becomes 1971210.
  for (std::size_t i = 0; i + 3 < p.size(); i += 4 * 97) seen.insert(p[i] | p[i + 1] << 8 | p[i + 2] << 16);
  return seen.size();
}

TEST_F(HouseAds, PostersStandInAsTheirTintAtOnceAndArrivePaintedSoonAfter) {
  const std::vector<HouseAd> ads = content::makeHouseAds(*world);
  ASSERT_EQ(ads.size(), 4u);
  std::vector<std::shared_ptr<Texture>> standIns;
  for (const HouseAd& ad : ads) {
    auto texture = world->resources().load<Texture>(ad.poster);
    ASSERT_NE(texture, nullptr) << ad.poster << " is there at once";
    EXPECT_EQ(colours(*texture), 1u) << "a plain panel until painted";
    standIns.push_back(texture);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Ends at the first change of the last poster or after 30 seconds, so a poster that never
  // arrives fails the checks below instead of hanging.
  while (world->resources().load<Texture>(ads.back().poster) == standIns.back() &&
         std::chrono::steady_clock::now() < deadline) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (std::size_t i = 0; i < ads.size(); ++i) {
    auto painted = world->resources().load<Texture>(ads[i].poster);
    EXPECT_NE(painted, standIns[i]) << ads[i].poster << " swapped in once painted";
    EXPECT_GT(colours(*painted), 20u) << ads[i].poster;
    EXPECT_EQ(painted->width(), standIns[i]->width());
  }
  const auto painted = world->resources().load<Texture>(ads[0].poster);
  content::makeHouseAds(*world);
  // A few frames give a repainted poster the chance to show up before the pointers are compared.
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(world->resources().load<Texture>(ads[0].poster), painted) << "asked again, nothing is painted anew";
}

}  // namespace
}  // namespace hp::test
