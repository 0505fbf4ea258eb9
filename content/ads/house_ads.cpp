/*
 * Supplies the house adverts, their texts and poster pictures, without making the start of the
 * game wait for the painting. makeHouseAds puts a flat tinted texture under each missing poster
 * name and hands the painter functions to one worker thread, where each builds a new texture of
 * its own. PosterDelivery polls the worker's future once a frame and then stores the results in
 * the world's resources under the same names. Adverts hold the resource name and not the texture,
 * which is what lets the picture change underneath them.
 */
#include "content/ads/house_ads.h"

#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/ads/poster_painter.h"
#include "engine/core/random.h"
#include "engine/core/system.h"
#include "engine/core/world.h"
#include "engine/services/local_ad_network.h"
#include "engine/ui/texture.h"

namespace hp::content {

namespace {

// The painters below use absolute coordinates laid out for 640 by 360, so changing the size means
// moving their shapes too.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

Color rgb(unsigned value, float alpha = 1) { return Color::fromRgb(value, alpha); }

/// The half-pipe in the middle of every place poster, with a rider flying above its left lip.
void paintHalfPipe(PosterPainter& p, float ground, Color concrete, Color coping, Color rider) {
  // y grows downwards. The centre lies 130 above ground, so a radius of 150 puts the bottom of the
  // bowl 20 below it: with ground 330 the centre is at y 200 and the bottom at 350, still inside
  // the 360 high poster.
  constexpr float radius = 150;
  const Vec2 centre{float(kWidth) / 2, ground - radius + 20};
  p.bowl(centre, radius, centre.x - radius - 90, centre.x + radius + 90, float(kHeight), concrete);
  // Shade along the curve, lighter towards the flat.
  p.lowerRing(centre, radius, radius + 10, Color(0, 0, 0, 0.18f));
  // With the centre at x 320 the left lip is at 170. The coping runs from 80 to 172, so it
  // overlaps the lip by two pixels, and the right side mirrors it.
  p.line({centre.x - radius - 90, centre.y}, {centre.x - radius + 2, centre.y}, 6, coping);
  p.line({centre.x + radius - 2, centre.y}, {centre.x + radius + 90, centre.y}, 6, coping);
  // The rider: a tucked figure on a scooter, turning above the left lip.
  const Vec2 body{centre.x - radius + 10, centre.y - 95};
  // All parts are offsets from body, so the figure moves as one. Positive y is below the body, and
  // the deck and wheels sit lower on the right, which tilts the scooter.
  p.line(body + Vec2(-26, 28), body + Vec2(26, 34), 7, rider);  // deck
  p.disc(body + Vec2(-24, 36), 7, rider);                       // wheels
  p.disc(body + Vec2(24, 40), 7, rider);
  p.line(body + Vec2(20, 32), body + Vec2(12, -22), 5, rider);  // bar
  p.line(body + Vec2(4, -22), body + Vec2(22, -22), 5, rider);  // grips
  p.line(body + Vec2(-6, 24), body + Vec2(-4, -6), 12, rider);  // legs
  p.line(body + Vec2(-4, -6), body + Vec2(2, -34), 13, rider);  // back
  p.line(body + Vec2(0, -28), body + Vec2(14, -22), 6, rider);  // arm
  p.disc(body + Vec2(4, -44), 10, rider);                       // head
  // Speed marks behind.
  for (int i = 0; i < 3; ++i) {
    const float y = body.y - 20 + float(i) * 18;
    p.line({body.x - 70, y + 10}, {body.x - 40, y}, 3, rider.withAlpha(0.5f));
  }
}

// Like the other painters, works from back to front, since later shapes cover earlier ones: sky,
// sun, far towers, near towers, ground, half-pipe and last the vignette over everything.
std::shared_ptr<Texture> cityPoster() {
  auto texture = std::make_shared<Texture>(kWidth, kHeight, Color::black());
  PosterPainter p(*texture);
  p.verticalGradient(0, kHeight, rgb(0x2a1b4d), rgb(0xf08a4b));
  p.disc({500, 210}, 46, rgb(0xffd37a));
  // A fixed seed gives the same skyline on each run. The draws come from one sequence, so adding
  // or removing one changes everything painted after it.
  Rng rng(11);
  // Two rows of towers, the far one paler.
  for (int row = 0; row < 2; ++row) {
    const Color tower = row == 0 ? rgb(0x4a3a6b) : rgb(0x22183a);
    // Starts left of the edge so the border is not left bare. The step is drawn separately from
    // the width, so towers may overlap or leave gaps with sky between them.
    for (float x = -10; x < kWidth; x += rng.range(34.0f, 70.0f)) {
      const float w = rng.range(30.0f, 62.0f);
      const float top = row == 0 ? rng.range(110.0f, 200.0f) : rng.range(160.0f, 240.0f);
      p.box(x, top, x + w, kHeight, tower);
      if (row == 1) {
        // Windows are 7 high and start above y 300, so they end before the ground strip at 310.
        // The inner loop likewise stops 6 short of the tower's right side, which keeps 5 wide
        // windows within it.
        for (float wy = top + 10; wy < 300; wy += 14) {
          for (float wx = x + 6; wx < x + w - 6; wx += 11) {
            if (rng.value() < 0.45f) p.box(wx, wy, wx + 5, wy + 7, rgb(0xffe29a, 0.9f));
          }
        }
      }
    }
  }
  p.box(0, 310, kWidth, kHeight, rgb(0x3b3f4a));
  paintHalfPipe(p, 330, rgb(0x9aa3ad), rgb(0xe7ecf0), rgb(0x111318));
  p.vignette(0.45f);
  texture->apply();
  return texture;
}

std::shared_ptr<Texture> beachPoster() {
  auto texture = std::make_shared<Texture>(kWidth, kHeight, Color::black());
  PosterPainter p(*texture);
  // Sky, sea and sand overlap by a few pixels, 200 to 210 and 245 to 250, and the later band
  // covers the earlier, so no black background shows between them.
  p.verticalGradient(0, 210, rgb(0x3a9bdc), rgb(0xbfe8ff));
  p.disc({440, 74}, 38, rgb(0xfff3b0));
  p.verticalGradient(200, 250, rgb(0x1f78b4), rgb(0x5cc3e8));
  for (int i = 0; i < 9; ++i) p.line({float(40 + i * 70), 222}, {float(70 + i * 70), 222}, 3, rgb(0xffffff, 0.7f));
  p.verticalGradient(245, kHeight, rgb(0xf3d9a4), rgb(0xe0b878));
  // A palm on the right.
  p.line({560, 300}, {585, 130}, 12, rgb(0x7a5230));
  // Steps of 1.05 radians give six fronds, from 0 to 5.25, as the next value, 6.30, is past the
  // limit. The extra 20 in y lowers all the tips so they droop.
  for (float a = 0; a < 6.28f; a += 1.05f) {
    p.line({585, 130}, {585 + 70 * std::cos(a), 130 + 40 * std::sin(a) + 20}, 9, rgb(0x2f8f4e));
  }
  paintHalfPipe(p, 320, rgb(0xc98b4f), rgb(0xf1d2a6), rgb(0x1b1a17));
  p.vignette(0.35f);
  texture->apply();
  return texture;
}

std::shared_ptr<Texture> snowPoster() {
  auto texture = std::make_shared<Texture>(kWidth, kHeight, Color::black());
  PosterPainter p(*texture);
  p.verticalGradient(0, kHeight, rgb(0x0d1b3a), rgb(0x5f7fb5));
  Rng rng(5);
  // The stars are painted before the mountains, so those that fall behind a peak are covered.
  for (int i = 0; i < 70; ++i) p.disc({rng.range(0.0f, float(kWidth)), rng.range(0.0f, 160.0f)}, 1.2f, rgb(0xffffff));
  p.disc({520, 70}, 26, rgb(0xf4f7ff));
  // Mountains with snow caps.
  const float peaks[][3] = {{-40, 300, 120}, {150, 380, 90}, {360, 600, 130}, {520, 720, 100}};
  // Each row holds left x, right x and top y. The first, -40, 300 and 120, puts its peak halfway
  // between the sides at x 130, with the foot at y 300.
  for (const auto& m : peaks) {
    const Vec2 top{(m[0] + m[1]) / 2, m[2]};
    p.triangle({m[0], 300}, {m[1], 300}, top, rgb(0x34466b));
    // The cap is the mountain's own triangle shrunk towards its top, so its edges follow the
    // slopes. For the first peak it reaches from y 120 down to 120 + 0.3 * 180 = 174.
    const float cap = 0.3f;
    p.triangle(top, top + (Vec2{m[0], 300} - top) * cap, top + (Vec2{m[1], 300} - top) * cap, rgb(0xeef3ff));
  }
  // Begins at 290, ten above the foot of the mountains, and so hides their flat lower edge.
  p.verticalGradient(290, kHeight, rgb(0xe8efff), rgb(0xc9d6f2));
  paintHalfPipe(p, 325, rgb(0xdde7f7), rgb(0xffffff), rgb(0x0f1a30));
  p.vignette(0.4f);
  texture->apply();
  return texture;
}

std::shared_ptr<Texture> riderPoster() {
  auto texture = std::make_shared<Texture>(kWidth, kHeight, Color::black());
  PosterPainter p(*texture);
  p.verticalGradient(0, kHeight, rgb(0x1b0f2e), rgb(0x51205a));
  // Spotlight and rays.
  p.disc({320, 190}, 150, rgb(0xffc83d, 0.18f));
  // Lies over the larger translucent disc, so the light is stronger in the middle.
  p.disc({320, 190}, 100, rgb(0xffc83d, 0.2f));
  for (int i = 0; i < 12; ++i) {
    // 0.5236 is a twelfth of a full turn, so the rays stand 30 degrees apart. Their length of 400
    // exceeds the 372 or so from this centre to the farthest corner, so no ray ends inside the
    // picture.
    const float a = float(i) * 0.5236f;
    p.line({320, 190}, {320 + 400 * std::cos(a), 190 + 400 * std::sin(a)}, 10, rgb(0xffffff, 0.05f));
  }
  // A big rider standing tall on the scooter.
  const Color ink = rgb(0x0c0a10);
  // One opaque ink is used for all parts, so overlapping strokes merge into a single silhouette.
  p.line({220, 300}, {420, 300}, 14, ink);
  p.disc({232, 312}, 16, ink);
  p.disc({408, 312}, 16, ink);
  p.line({400, 300}, {380, 150}, 9, ink);
  p.line({360, 150}, {400, 150}, 9, ink);
  p.line({300, 296}, {310, 215}, 22, ink);
  p.line({330, 296}, {320, 215}, 22, ink);
  p.line({315, 220}, {318, 140}, 34, ink);
  p.line({322, 150}, {372, 152}, 12, ink);
  p.disc({320, 112}, 24, ink);
  p.vignette(0.5f);
  texture->apply();
  return texture;
}

struct Poster {
  const char* resource;
  std::shared_ptr<Texture> (*paint)();
  const char* headline;
  const char* tagline;
  unsigned tint;
};

// Painting the four posters takes a few hundred milliseconds of arithmetic, so it happens on a
// worker thread while the game starts. Until it is done each poster is a plain panel of its tint
// under the same resource name; this swaps in the painted ones on the first frame after.
class PosterDelivery : public System {
 public:
  explicit PosterDelivery(World& world) : world_(world) {}
  using Painted = std::vector<std::pair<std::string, std::shared_ptr<Texture>>>;
  // Takes over the worker's future. If an earlier one were still running, replacing it would wait
  // for that worker and drop its pictures.
  void start(std::future<Painted> painting) { painting_ = std::move(painting); }
  void onPhase(FramePhase phase) override {
    // The future is invalid before start and again after get(), so outside the short painting
    // period this costs one check per frame.
    if (phase != FramePhase::Input || !painting_.valid()) return;
    // A wait of zero only asks whether the worker is done and never holds up the frame.
    if (painting_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // get() empties the future, so the pictures are delivered once. It would also rethrow here an
    // exception thrown while painting. Resources are changed on the thread that runs the phases,
    // not by the worker.
    for (auto& [name, texture] : painting_.get()) world_.resources().add<Texture>(name, std::move(texture));
  }

 private:
  World& world_;
  std::future<Painted> painting_;  // dropping it waits for the worker
};

}  // namespace

// Returns the complete list of adverts at once, whether or not the posters are painted yet.
// Calling it again for the same world starts no second painting, because the names are then
// already present.
std::vector<HouseAd> makeHouseAds(World& world) {
  // Static because the worker still reads these entries through pointers after this function has
  // returned.
  static const Poster posters[] = {
      {"HouseAdCity", cityPoster, "Ride the City", "Rooftop lights and a concrete bowl: the park is open tonight.",
       0x4a3a6b},
      {"HouseAdBeach", beachPoster, "Beach Session", "Sun, sand and a wooden ramp by the sea.", 0x1f78b4},
      {"HouseAdSnow", snowPoster, "Snow Park", "Cold air, big air. Watch a video to ride it.", 0x34466b},
      {"HouseAdRider", riderPoster, "Meet the Crew", "Seven riders, every one with a trick of their own.", 0x51205a},
  };
  std::vector<HouseAd> ads;
  Resources& resources = world.resources();
  std::vector<const Poster*> unpainted;
  for (const Poster& poster : posters) {
    // A texture already stored under the name is left alone, be it painted or still the plain
    // panel.
    if (!resources.contains<Texture>(poster.resource)) {
      resources.add<Texture>(poster.resource, std::make_shared<Texture>(kWidth, kHeight, rgb(poster.tint)));
      unpainted.push_back(&poster);
    }
    ads.push_back({poster.headline, poster.tagline, poster.resource, Color::fromRgb(poster.tint)});
  }
  if (!unpainted.empty()) {
    // The async policy matters: a deferred task would report deferred and never ready to the zero
    // wait in onPhase, so the posters would never arrive. The pointer list is captured by value
    // because the local vector is gone before the worker finishes.
    world.get<PosterDelivery>().start(std::async(std::launch::async, [unpainted] {
      PosterDelivery::Painted painted;
      for (const Poster* poster : unpainted) painted.emplace_back(poster->resource, poster->paint());
      return painted;
    }));
  }
  return ads;
}

}  // namespace hp::content
