// Checks a screenshot of the display test scene: not blank, and the colours expected where the
// scene puts a known object. Usage: check_screenshot FILE quality|low|dialog
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

struct Rgb {
  int r, g, b;
  // The integer weights sum to 1000, so the result stays between 0 and 255 and pure white gives
  // exactly 255.
  int luma() const { return (r * 299 + g * 587 + b * 114) / 1000; }
};

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
  Rgb at(int x, int y) const {
    // Rows are packed with three bytes per pixel and nothing here checks bounds, so callers must
    // keep x and y inside the image: patch() clamps them, count() relies on its caller.
    const unsigned char* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
    return {p[0], p[1], p[2]};
  }
  // Per-channel median of a square patch, so one stray pixel cannot decide a check.
  Rgb patch(int cx, int cy, int radius = 4) const {
    std::vector<int> r, g, b;
    for (int y = cy - radius; y <= cy + radius; ++y) {
      for (int x = cx - radius; x <= cx + radius; ++x) {
        const Rgb c = at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
        r.push_back(c.r);
        g.push_back(c.g);
        b.push_back(c.b);
      }
    }
    auto median = [](std::vector<int>& v) {
      // The sample count is an odd square, 81 at radius 4, so index 40 is the true middle. Each
      // channel is sorted on its own, so the result can be a mix that no single pixel has.
      std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
      return v[v.size() / 2];
    };
    return {median(r), median(g), median(b)};
  }
  // The rectangle is half-open: x1 and y1 are excluded, which makes (x1 - x0) * (y1 - y0) the
  // largest possible count.
  int count(int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += test(at(x, y)) ? 1 : 0;
    }
    return n;
  }
};

// Checks carry on after a failure so that one run reports them all; this count then decides the
// exit code.
int failures = 0;

// The default of -1 marks a check with no single colour to report, such as a pixel count.
void expect(bool ok, const std::string& what, Rgb seen = {-1, -1, -1}) {
  if (ok) {
    std::printf("ok    %s\n", what.c_str());
    return;
  }
  ++failures;
  if (seen.r >= 0) {
    std::printf("FAIL  %s (saw %d,%d,%d)\n", what.c_str(), seen.r, seen.g, seen.b);
  } else {
    std::printf("FAIL  %s\n", what.c_str());
  }
}

// True if the channel is at least factor times each of the other two. Black passes for every
// channel, since 0 < 0 is false, so callers also demand a minimum brightness.
bool dominant(Rgb c, int channel, float factor) {
  const int v[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) {
    if (i != channel && float(v[channel]) < float(v[i]) * factor) return false;
  }
  return true;
}

bool white(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: check_screenshot FILE quality|low|dialog\n");
    return 2;
  }
  // Any mode word other than "quality" or "dialog" is checked as the low variant.
  const bool quality = std::strcmp(argv[2], "quality") == 0;
  Image img;
  int channels = 0;
  // The final 3 makes stb convert to RGB whatever the file holds; channels receives the file's own
  // count and isn't used further.
  unsigned char* data = stbi_load(argv[1], &img.width, &img.height, &channels, 3);
  if (!data) {
    std::printf("FAIL  %s is not a readable PNG\n", argv[1]);
    return 1;
  }
  img.pixels.assign(data, data + std::size_t(img.width) * std::size_t(img.height) * 3);
  stbi_image_free(data);

  expect(img.width == 1280 && img.height == 720, "the screenshot is 1280x720");
  // Every later coordinate is fixed for 1280x720, and count() would read outside a smaller
  // picture, so a wrong size ends the run here.
  if (failures) return 1;

  std::set<int> colours;
  for (int y = 0; y < img.height; y += 4) {
    for (int x = 0; x < img.width; x += 4) {
      const Rgb c = img.at(x, y);
      colours.insert((c.r << 16) | (c.g << 8) | c.b);
    }
  }
  expect(colours.size() > 200, "not blank: " + std::to_string(colours.size()) + " distinct colours");

  // The dialog dims the scene and covers its middle, so this mode has its own checks and returns
  // before the ones for the uncovered scene.
  if (std::strcmp(argv[2], "dialog") == 0) {
    // The rating prompt, centred over the dimmed scene.
    const Rgb panel = img.patch(640, 285, 3);
    expect(panel.luma() > 225, "the light dialog panel in the middle", panel);
    const Rgb primary = img.patch(450, 392, 3);
    expect(dominant(primary, 2, 1.4f) && primary.b > 170, "its first button in blue", primary);
    const Rgb second = img.patch(830, 392, 3);
    expect(second.luma() > 180 && second.luma() < 235, "its second button in light grey", second);
    const int title = img.count(540, 295, 740, 322, [](Rgb c) { return c.luma() < 90; });
    // The upper limit is two thirds of the 200 x 27 area, 3600 pixels: more dark than that would
    // be a filled block and not lettering.
    expect(title > 250 && title < 200 * 27 * 2 / 3, "the dialog's title drawn (" + std::to_string(title) + " px)");
    const Rgb dimmed = img.patch(1100, 620, 3);
    expect(dimmed.luma() < 80, "the scene behind is dimmed", dimmed);
    return failures ? 1 : 0;
  }

  const Rgb box = img.patch(640, 380);
  // The material is 210,60,50, a red lead of 3.5 times; asking for only 1.8 leaves room for
  // lighting, fog and tinting.
  expect(box.r > 110 && dominant(box, 0, 1.8f), "the red box stands in the middle", box);
  const Rgb ground = img.patch(640, 650);
  expect(ground.g > 80 && dominant(ground, 1, 1.15f), "green ground below the box", ground);
  const Rgb sky = img.patch(900, 50);
  expect(sky.b > 150 && sky.b >= sky.r, "sky gradient above the horizon", sky);
  const Rgb panel = img.patch(448, 130, 3);
  expect(panel.luma() < 70 && panel.b > panel.r, "the dark panel at the top left", panel);
  const Rgb button = img.patch(80, 136, 3);
  expect(dominant(button, 2, 1.4f) && button.b > 170, "the blue button", button);
  const Rgb fill = img.patch(150, 226, 2);
  expect(fill.r > 200 && fill.g > 120 && fill.b < 100, "the slider's orange fill", fill);
  // The slider starts at x 64 and is 372 wide, so 0.6 falls near 287; half of the 28 px handle
  // further on gives 301.
  const Rgb knob = img.patch(301, 226, 2);
  expect(white(knob), "the slider's white handle at 60 %", knob);
  const Rgb check = img.patch(82, 278, 3);
  expect(dominant(check, 1, 1.3f) && check.g > 130, "the toggle's green check", check);

  // Texts: white glyph pixels where the labels are, but not a filled box.
  struct Label {
    const char* name;
    int x0, y0, x1, y1;
  };
  for (const Label& l : {Label{"\"Display test\"", 64, 60, 260, 100}, Label{"\"Play\"", 120, 136, 190, 168},
                         Label{"\"Shadows\"", 112, 264, 210, 292}}) {
    const int area = (l.x1 - l.x0) * (l.y1 - l.y0);
    const int ink = img.count(l.x0, l.y0, l.x1, l.y1, white);
    // For "Display test" the area is 196 x 40 = 7840, so between 393 and 5225 white pixels pass:
    // fewer means missing text, more means a solid box.
    expect(ink > area / 20 && ink < area * 2 / 3,
           std::string("text ") + l.name + " drawn (" + std::to_string(ink) + " of " + std::to_string(area) + " px)");
  }

  // The checkerboard sprite: magenta and white cells 16 px wide from (372, 124).
  const Rgb magenta = img.patch(380, 132, 2);
  const Rgb cell = img.patch(396, 132, 2);
  expect(magenta.r > 170 && magenta.g < 90 && magenta.b > 110, "the sprite's magenta cell", magenta);
  expect(white(cell), "the sprite's white cell beside it", cell);

  // Immediate-mode GUI: a dark strip with a white label at the bottom right.
  const Rgb strip = img.patch(1070, 687, 2);
  // The patch sits left of the centred text. With plain alpha blending, black at 0.6 over pure
  // white would still give about 102, so the limit holds over any background.
  expect(strip.luma() < 110, "the GUI strip at the bottom right", strip);
  const int counter = img.count(1100, 676, 1220, 700, white);
  expect(counter > 120 && counter < 120 * 24 / 2, "the GUI label drawn (" + std::to_string(counter) + " px)");

  const int sparks = img.count(760, 140, 1120, 480, [](Rgb c) { return c.r > 190 && c.g > 150 && c.b < 110; });
  expect(sparks > 300, "yellow particles of the burst (" + std::to_string(sparks) + " px)");

  // With shadows on the box throws one on the ground; without, that ground is lit.
  const Rgb shade = img.patch(505, 395, 3);
  const Rgb lit = img.patch(800, 560, 3);
  if (quality) {
    // Scaling both sides compares a ratio without division: with lit ground at 120, the shaded
    // spot must be below 96. The other branch tests the exact opposite.
    expect(shade.luma() * 10 < lit.luma() * 8, "the box's shadow darkens the ground", shade);
  } else {
    expect(shade.luma() * 10 >= lit.luma() * 8, "no shadow with shadows off", shade);
  }
  return failures ? 1 : 0;
}
