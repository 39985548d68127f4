// The window's sixteen layers at their real places and alphas, filled with
// seeded random premultiplied pixels, for the composition benchmarks.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "kit/pixmap.h"
#include "kit/rect.h"

namespace velmarin::bench {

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

}  // namespace velmarin::bench
