// Blurred glyph coverage turned into a one-colour halo.
#include "kit/pixels/text_halo.h"

#include <algorithm>

namespace velmarin::kit {
namespace {

// A plain blur of thin strokes is faint; spreading the coverage makes the
// halo read as a rim around each glyph rather than a haze.
constexpr unsigned kHaloGain = 2;

// One line of the mask, `step` bytes between its `count` samples.
void BlurLine(std::uint8_t* line, int count, std::ptrdiff_t step, int radius,
              std::vector<std::uint8_t>& scratch) {
  const unsigned taps = 2u * static_cast<unsigned>(radius) + 1;
  scratch.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) scratch[i] = line[i * step];
  unsigned sum = 0;
  for (int i = 0; i < std::min(radius, count); ++i) sum += scratch[i];
  for (int i = 0; i < count; ++i) {
    if (i + radius < count) sum += scratch[i + radius];
    line[i * step] = static_cast<std::uint8_t>((sum + taps / 2) / taps);
    if (i - radius >= 0) sum -= scratch[i - radius];
  }
}

}  // namespace

void BoxBlur(std::vector<std::uint8_t>& mask, int width, int height, int radius) {
  if (width <= 0 || height <= 0 || radius <= 0) return;
  std::vector<std::uint8_t> scratch;
  for (int y = 0; y < height; ++y)
    BlurLine(mask.data() + static_cast<std::ptrdiff_t>(y) * width, width, 1, radius, scratch);
  for (int x = 0; x < width; ++x) BlurLine(mask.data() + x, height, width, radius, scratch);
}

Pixmap MakeHalo(ConstPixmapView glyphs, std::uint32_t colour, int alpha) {
  Pixmap halo(glyphs.width, glyphs.height);
  if (halo.empty()) return halo;
  const int w = halo.width(), h = halo.height();
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      mask[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(PixelA(glyphs.at(x, y)));
  BoxBlur(mask, w, h, kHaloRadius);

  const unsigned k = static_cast<unsigned>(std::clamp(alpha, 0, 255));
  const unsigned r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  const PixmapView out = halo.view();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned spread = std::min(255u, mask[static_cast<std::size_t>(y) * w + x] * kHaloGain);
      out.at(x, y) = PremultipliedPixel(MulDiv255(spread, k), r, g, b);
    }
  return halo;
}

}  // namespace velmarin::kit
