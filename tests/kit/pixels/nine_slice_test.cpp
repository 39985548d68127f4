#include "kit/pixels/nine_slice.h"

#include <gtest/gtest.h>

#include "kit/pixels/scale.h"

namespace velmarin::kit {
namespace {

// A skin whose every pixel shows where it came from. Corner pixels are all
// different; the top and bottom edges change only downwards and the left and
// right edges only across, so stretching them along their length keeps every
// pixel exact; the centre is flat.
Pixmap MakeSkin(int w, int h, const Edges& m) {
  Pixmap skin(w, h);
  for (int y = 0; y < h; ++y) {
    const int band_y = y < m.top ? 0 : y < h - m.bottom ? 1 : 2;
    for (int x = 0; x < w; ++x) {
      const int band_x = x < m.left ? 0 : x < w - m.right ? 1 : 2;
      Pixel p;
      if (band_x != 1 && band_y != 1)
        p = MakePixel(255, x & 0xFF, y & 0xFF, 0x80 | (x >> 8) << 4 | (y >> 8));
      else if (band_x == 1 && band_y == 1)
        p = 0xFF336699u;
      else if (band_x == 1)
        p = MakePixel(255, 0x10, y & 0xFF, 0x20 + band_y);
      else
        p = MakePixel(255, x & 0xFF, 0x10, 0x40 + band_x);
      skin.view().at(x, y) = p;
    }
  }
  return skin;
}

// The skin pixel that drawing in nine pieces puts at (x, y) of a w x h picture:
// margins map one to one, a stretched band to any of its (equal) pixels.
Pixel NinePieceAt(const Pixmap& skin, const Edges& m, int w, int h, int x, int y) {
  const int sx = x < m.left ? x : x >= w - m.right ? x - w + skin.width() : m.left;
  const int sy = y < m.top ? y : y >= h - m.bottom ? y - h + skin.height() : m.top;
  return skin.view().at(sx, sy);
}

TEST(NineSlice, PicksCopyWholeScaleOrNinePieces) {
  enum Way { kCopy, kWhole, kPieces };
  struct Case {
    int iw, ih;
    Edges margins;
    int w, h;
    Way way;
  };
  const Edges small = {1, 2, 3, 1};
  const Case cases[] = {
      {7, 6, small, 7, 6, kCopy},
      {7, 6, small, 12, 10, kPieces},
      {7, 6, small, 5, 4, kPieces},  // smaller than the image, not than the margins
      {7, 6, small, 3, 9, kWhole},   // narrower than left + right
      {7, 6, small, 12, 2, kWhole},  // lower than top + bottom
      {451, 110, {80, 60, 260, 30}, 828, 701, kPieces},  // the main window
      {32, 33, {5, 5, 7, 7}, 271, 400, kPieces},
      {32, 33, {5, 5, 7, 7}, 552, 616, kPieces},
      {104, 35, {10, 10, 10, 10}, 120, 32, kPieces},  // lower than the image, not than the margins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.iw << "x" << c.ih << " at " << c.w << "x" << c.h);
    const Pixmap skin = MakeSkin(c.iw, c.ih, c.margins);
    Pixmap out(c.w, c.h);
    out.view().fill(0x12345678u);
    DrawNineSlice(skin.view(), c.margins, out.view());
    const Pixmap whole = Scaled(skin.view(), c.w, c.h);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const Pixel want = c.way == kCopy    ? skin.view().at(x, y)
                           : c.way == kWhole ? whole.view().at(x, y)
                                             : NinePieceAt(skin, c.margins, c.w, c.h, x, y);
        ASSERT_EQ(out.view().at(x, y), want) << "at " << x << "," << y;
      }
  }
}

TEST(NineSlice, ReplacesEverythingEvenWithMarginsBeyondTheImage) {
  const Pixmap skin = MakeSkin(7, 6, {1, 2, 3, 1});
  for (const Edges& margins : {Edges{5, 0, 5, 0}, Edges{-3, 9, 2, 9}}) {
    Pixmap out(20, 11);
    out.view().fill(0x12345678u);
    DrawNineSlice(skin.view(), margins, out.view());
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 20; ++x) ASSERT_NE(out.view().at(x, y), 0x12345678u) << x << "," << y;
  }
}

TEST(NineSliceCache, RendersAgainOnlyWhenSomethingChanged) {
  const Edges margins = {1, 2, 3, 1};
  const Pixmap skin = MakeSkin(7, 6, margins);
  const Pixmap same_pixels_elsewhere = skin.clone();
  NineSliceCache cache;
  constexpr Pixel kMark = 0x01020304u;
  // A mark on the rendering survives exactly as long as the cache keeps it.
  const auto mark = [](ConstPixmapView v) { const_cast<Pixel*>(v.pixels)[0] = kMark; };

  const ConstPixmapView first = cache.Get(skin.view(), margins, 12, 10);
  mark(first);
  const ConstPixmapView again = cache.Get(skin.view(), margins, 12, 10);
  EXPECT_EQ(again.pixels, first.pixels);
  EXPECT_EQ(again.at(0, 0), kMark);

  EXPECT_NE(cache.Get(skin.view(), {2, 2, 2, 2}, 12, 10).at(0, 0), kMark);
  mark(cache.Get(skin.view(), margins, 12, 10));
  EXPECT_NE(cache.Get(same_pixels_elsewhere.view(), margins, 12, 10).at(0, 0), kMark);
  mark(cache.Get(skin.view(), margins, 12, 10));

  const ConstPixmapView wider = cache.Get(skin.view(), margins, 13, 10);
  EXPECT_EQ(wider.width, 13);
  EXPECT_EQ(wider.at(0, 0), skin.view().at(0, 0));
  EXPECT_TRUE(cache.Get(skin.view(), margins, 0, 10).empty());
}

}  // namespace
}  // namespace velmarin::kit
