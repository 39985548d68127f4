#include "kit/pixels/scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/pixels/blend.h"
#include "support/pixels.h"

namespace velmarin::kit {
namespace {

struct Sizes {
  int sw, sh, dw, dh;
};

std::ostream& operator<<(std::ostream& os, const Sizes& s) {
  return os << s.sw << "x" << s.sh << " -> " << s.dw << "x" << s.dh;
}

// Enlarging, shrinking up to two, shrinking by more (box), each axis its own
// way, odd widths that leave SSE2 tails, and single pixels.
const Sizes kSizes[] = {
    {7, 5, 19, 13},  {19, 13, 7, 5},  {400, 200, 254, 118}, {97, 3, 31, 1}, {5, 97, 23, 11},
    {1, 1, 9, 4},    {9, 4, 1, 1},    {640, 9, 3, 17},      {33, 33, 33, 10}, {10, 33, 33, 33},
};

bool SamePixels(ConstPixmapView a, ConstPixmapView b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.at(x, y) != b.at(x, y)) return false;
  return true;
}

TEST(Scale, SameSizeIsACopy) {
  const Pixmap src = test::RandomPixmap(37, 23, 1);
  EXPECT_TRUE(SamePixels(Scaled(src.view(), 37, 23).view(), src.view()));

  Pixmap dst(10, 10);
  ScaleRect(src.view(), {3, 4, 5, 6}, dst.view(), {2, 1, 5, 6});
  EXPECT_TRUE(SamePixels(ConstPixmapView(dst.view()).sub({2, 1, 5, 6}), src.view().sub({3, 4, 5, 6})));
}

// Pixel centres line up: black|white doubled samples at -0.25, 0.25, 0.75 and
// 1.25 source pixels; shrinking six to two by three averages whole thirds.
TEST(Scale, WeighsBySampleCentresAndCoveredAreas) {
  Pixmap two(2, 1);
  two.view().at(0, 0) = 0xFF000000u;
  two.view().at(1, 0) = 0xFFFFFFFFu;
  const Pixmap four = Scaled(two.view(), 4, 1);
  EXPECT_EQ(four.view().at(0, 0), 0xFF000000u);
  EXPECT_EQ(four.view().at(1, 0), 0xFF404040u);
  EXPECT_EQ(four.view().at(2, 0), 0xFFBFBFBFu);
  EXPECT_EQ(four.view().at(3, 0), 0xFFFFFFFFu);

  Pixmap six(6, 1);
  const Pixel row[] = {0xFF000000u, 0xFF000000u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
  for (int x = 0; x < 6; ++x) six.view().at(x, 0) = row[x];
  const Pixmap halves = Scaled(six.view(), 2, 1);
  EXPECT_EQ(halves.view().at(0, 0), 0xFF000055u);
  EXPECT_EQ(halves.view().at(1, 0), 0xFFFFFFFFu);
}

// A flat piece in a picture of another colour scales to the same flat colour
// at every size: no darkening at the edges, nothing taken from outside it.
TEST(Scale, FlatPieceStaysFlat) {
  constexpr Pixel kFlat = 0xC0603010u, kAround = 0xFF00FF00u;
  for (const Sizes& s : kSizes) {
    SCOPED_TRACE(testing::Message() << s);
    Pixmap src(s.sw + 2, s.sh + 2), dst(s.dw + 2, s.dh + 2);
    src.view().fill(kAround);
    src.view().fill({1, 1, s.sw, s.sh}, kFlat);
    dst.view().fill(kAround);
    ScaleRect(src.view(), {1, 1, s.sw, s.sh}, dst.view(), {1, 1, s.dw, s.dh});
    for (int y = 0; y < s.dh + 2; ++y)
      for (int x = 0; x < s.dw + 2; ++x) {
        const bool inside = x >= 1 && y >= 1 && x <= s.dw && y <= s.dh;
        ASSERT_EQ(dst.view().at(x, y), inside ? kFlat : kAround) << x << "," << y;
      }
  }
}

// A one-pixel checkerboard shrunk 15 times across (or down) is an even grey;
// plain bilinear sampling would pick out stripes of black and white.
TEST(Scale, StrongShrinkDoesNotAlias) {
  for (const bool across : {true, false}) {
    const int long_side = 4000, short_side = 16;
    Pixmap board(across ? long_side : short_side, across ? short_side : long_side);
    for (int y = 0; y < board.height(); ++y)
      for (int x = 0; x < board.width(); ++x) board.view().at(x, y) = (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u;
    const Pixmap small = Scaled(board.view(), across ? 261 : 3, across ? 3 : 261);
    for (int y = 0; y < small.height(); ++y)
      for (int x = 0; x < small.width(); ++x) {
        const Pixel p = small.view().at(x, y);
        ASSERT_EQ(PixelA(p), 255u);
        ASSERT_NEAR(static_cast<int>(PixelG(p)), 128, 10) << x << "," << y;
      }
  }
}

TEST(Scale, Sse2MatchesReferenceAndKeepsColourWithinAlpha) {
  unsigned seed = 100;
  for (const Sizes& s : kSizes) {
    SCOPED_TRACE(testing::Message() << s);
    const Pixmap src = test::RandomPixmap(s.sw, s.sh, ++seed);
    ForceScalarKernels(true);
    const Pixmap reference = Scaled(src.view(), s.dw, s.dh);
    ForceScalarKernels(false);
    const Pixmap fast = Scaled(src.view(), s.dw, s.dh);
    for (int y = 0; y < s.dh; ++y)
      for (int x = 0; x < s.dw; ++x) {
        const Pixel p = reference.view().at(x, y);
        ASSERT_EQ(fast.view().at(x, y), p) << x << "," << y;
        ASSERT_TRUE(PixelR(p) <= PixelA(p) && PixelG(p) <= PixelA(p) && PixelB(p) <= PixelA(p))
            << std::hex << p << " at " << std::dec << x << "," << y;
      }
  }
}

// A source read row by row scales exactly as the whole picture does, each
// row read once, top to bottom.
TEST(Scale, RowsReadInTurnScaleAsTheWholePicture) {
  unsigned seed = 200;
  for (const Sizes& s : kSizes) {
    SCOPED_TRACE(testing::Message() << s);
    const Pixmap src = test::RandomPixmap(s.sw, s.sh, ++seed);
    std::vector<int> read;
    const Pixmap rows = ScaledRows(
        s.sw, s.sh,
        [&](int y, Pixel* row) {
          read.push_back(y);
          std::copy(src.view().row(y), src.view().row(y) + s.sw, row);
        },
        s.dw, s.dh);
    EXPECT_TRUE(test::SamePixels(rows.view(), Scaled(src.view(), s.dw, s.dh).view()));
    for (std::size_t i = 0; i < read.size(); ++i) ASSERT_EQ(read[i], static_cast<int>(i));
  }
  EXPECT_TRUE(ScaledRows(0, 5, [](int, Pixel*) {}, 4, 4).empty());
}

}  // namespace
}  // namespace velmarin::kit
