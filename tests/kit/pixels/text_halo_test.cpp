// The halo behind effect text: the blur's reach and rounding, and the halo's colour.
#include "kit/pixels/text_halo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace velmarin::kit {
namespace {

std::vector<std::uint8_t> Dot(int width, int height, int x, int y) {
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * height, 0);
  mask[static_cast<std::size_t>(y) * width + x] = 255;
  return mask;
}

// One full pixel spreads evenly over the square of the blur's reach: 255 / 5
// across is 51, and 51 / 5 down is 10 (both rounded to nearest); the edge of
// the mask counts as empty, so a corner dot keeps only its inner quarter.
TEST(TextHalo, BoxBlurSpreadsOneDotOverItsReach) {
  struct Case { int x, y; };
  for (const Case c : {Case{3, 3}, Case{0, 0}}) {
    std::vector<std::uint8_t> mask = Dot(7, 7, c.x, c.y);
    BoxBlur(mask, 7, 7, 2);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x) {
        const bool reached = std::abs(x - c.x) <= 2 && std::abs(y - c.y) <= 2;
        EXPECT_EQ(mask[y * 7 + x], reached ? 10 : 0) << "dot " << c.x << "," << c.y << " at " << x << "," << y;
      }
  }
}

TEST(TextHalo, HaloTakesTheEffectColourRedLowAndStaysPremultiplied) {
  Pixmap glyphs(11, 11);
  glyphs.view().fill({3, 3, 5, 5}, MakePixel(255, 0, 0, 255));  // the glyph colour plays no part
  const Pixmap halo = MakeHalo(glyphs.view(), 0xFF8800, 255);
  ASSERT_EQ(halo.width(), 11);
  EXPECT_EQ(halo.view().at(5, 5), MakePixel(255, 0x00, 0x88, 0xFF));
  EXPECT_GT(PixelA(halo.view().at(1, 5)), 0u) << "the halo reaches past the glyph";
  EXPECT_EQ(halo.view().at(0, 5), 0u) << "but no further than the blur";
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 11; ++x) {
      const Pixel p = halo.view().at(x, y);
      EXPECT_LE(std::max({PixelR(p), PixelG(p), PixelB(p)}), PixelA(p)) << x << "," << y;
    }

  const Pixmap faint = MakeHalo(glyphs.view(), 0xFFFFFF, 235);
  EXPECT_EQ(faint.view().at(5, 5), MakePixel(235, 235, 235, 235));
  const Pixmap none = MakeHalo(glyphs.view(), 0xFFFFFF, 0);
  EXPECT_EQ(none.view().at(5, 5), 0u);
}

}  // namespace
}  // namespace velmarin::kit
