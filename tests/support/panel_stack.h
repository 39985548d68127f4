// The window's sixteen layers at their real places and alphas, and seeded
// random pictures for them, for the composition tests and benchmarks.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "base/rect.h"
#include "kit/pixels/pixmap.h"
#include "support/pixels.h"

namespace velmarin::test {

constexpr int kWindowWidth = 828, kWindowHeight = 701;
constexpr int kLogoLayer = 13;

struct StackLayer {
  kit::Rect place;
  int alpha;
};

// Bottom first: the window skin, the panel's cards, the side controls, the caption.
inline const std::vector<StackLayer>& PanelLayers() {
  static const std::vector<StackLayer> layers = {
      {{0, 0, 828, 701}, 255},    {{8, 56, 552, 616}, 255},   {{24, 344, 582, 328}, 255},
      {{40, 88, 271, 400}, 150},  {{32, 80, 287, 416}, 255},  {{-57, 421, 470, 119}, 255},
      {{24, 344, 582, 328}, 255}, {{624, 56, 200, 32}, 255},  {{568, 56, 56, 32}, 255},
      {{568, 96, 120, 32}, 255},  {{696, 96, 120, 32}, 255},  {{696, 136, 120, 32}, 255},
      {{568, 136, 120, 32}, 255}, {{560, 544, 264, 128}, 255}, {{328, 80, 216, 312}, 255},
      {{568, 176, 248, 232}, 255},
  };
  return layers;
}

// A picture of translucent premultiplied pixels; opaque for the window skin.
inline kit::Pixmap RandomPicture(int width, int height, bool opaque, std::uint32_t seed) {
  kit::Pixmap picture(width, height);
  std::mt19937 random(seed);
  kit::PixmapView view = picture.view();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t bits = random();
      const unsigned a = opaque ? 255 : bits >> 24;
      view.at(x, y) = kit::MakePixel(a, kit::MulDiv255(bits & 0xFF, a), kit::MulDiv255((bits >> 8) & 0xFF, a),
                                     kit::MulDiv255((bits >> 16) & 0xFF, a));
    }
  return picture;
}

// A picture shaped like a card with a picture in it: a 5-pixel rim of
// random translucent pixels around a middle that is opaque or, when not
// `opaque_middle`, random with transparent and opaque stretches.
inline kit::Pixmap CardPicture(int width, int height, bool opaque_middle, std::uint32_t seed) {
  std::mt19937 random(seed);
  kit::Pixmap picture(width, height);
  kit::PixmapView view = picture.view();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool rim = x < 5 || y < 5 || x >= width - 5 || y >= height - 5;
      kit::Pixel p = RandomPremultiplied(random);
      if (!rim && opaque_middle) p |= 0xFF000000u;  // premultiplied colour stays within alpha 255
      view.at(x, y) = p;
    }
  return picture;
}

}  // namespace velmarin::test
