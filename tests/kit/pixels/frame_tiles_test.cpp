/*
 * Checks that FrameTiles::Split keeps only the tiles in which a frame differs from a key picture,
 * and that WriteOver on a copy of the key rebuilds that frame exactly. Split gives an empty
 * optional and WriteOver gives false, with the target left unchanged, when the sizes do not match.
 */
#include "kit/pixels/frame_tiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/pixels.h"

namespace velmarin::kit {
namespace {

// The key with every pixel of `changed` altered.
Pixmap Changed(const Pixmap& key, const std::vector<Rect>& changed) {
  // XOR with a nonzero constant changes every pixel it touches. A pixel listed in two rectangles
  // would flip back to its key value.
  Pixmap frame = key.clone();
  for (const Rect& r : changed)
    for (int y = r.y; y < r.bottom(); ++y)
      for (int x = r.x; x < r.right(); ++x) frame.view().at(x, y) ^= 0x01020304u;
  return frame;
}

struct RoundTrip {
  const char* name;
  int width, height;
  std::vector<Rect> changed;
  // The expected counts fit 16-pixel tiles. A 37 x 21 picture is 3 by 2, or 6 tiles, and a 2 x 2
  // change at 15,15 reaches into four of them.
  std::size_t tiles;  // expected to be kept
};

TEST(FrameTiles, KeepsOnlyTheDifferingTilesAndPutsTheFrameBackExactly) {
  const RoundTrip cases[] = {
      {"interior", 48, 48, {{20, 20, 1, 1}}, 1},
      {"across four tiles", 48, 48, {{15, 15, 2, 2}}, 4},
      {"partial right edge", 37, 21, {{36, 3, 1, 1}}, 1},
      {"partial bottom edge", 37, 21, {{3, 20, 1, 1}}, 1},
      {"partial corner", 37, 21, {{32, 16, 5, 5}}, 1},
      {"two apart", 37, 21, {{0, 0, 1, 1}, {36, 20, 1, 1}}, 2},
      {"everywhere", 37, 21, {{0, 0, 37, 21}}, 6},
      {"nowhere", 37, 21, {}, 0},
      {"one pixel, changed", 1, 1, {{0, 0, 1, 1}}, 1},
      {"one pixel, same", 1, 1, {}, 0},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    // The key comes from a fixed seed, and the frame is that key with only the listed pixels
    // changed.
    const Pixmap key = test::RandomPixmap(c.width, c.height, 5);
    const Pixmap frame = Changed(key, c.changed);
    const std::optional<FrameTiles> tiles = FrameTiles::Split(key.view(), frame.view());
    ASSERT_TRUE(tiles);
    EXPECT_EQ(tiles->tile_count(), c.tiles);
    Pixmap copy = key.clone();
    ASSERT_TRUE(tiles->WriteOver(copy.view()));
    EXPECT_TRUE(test::SamePixels(copy.view(), frame.view()));
  }
}

TEST(FrameTiles, RefusesPicturesOfAnotherSize) {
  const Pixmap key = test::RandomPixmap(37, 21, 5);
  // The frame has the key's size with width and height swapped, so Split must refuse it.
  EXPECT_FALSE(FrameTiles::Split(key.view(), test::RandomPixmap(21, 37, 5).view()));

  // A different seed gives a frame that differs from the key nearly everywhere.
  const std::optional<FrameTiles> tiles = FrameTiles::Split(key.view(), test::RandomPixmap(37, 21, 6).view());
  ASSERT_TRUE(tiles);
  Pixmap other = test::RandomPixmap(36, 21, 7);
  const Pixmap before = other.clone();
  // The target is one column narrower than the key, and the clone taken before proves WriteOver
  // wrote nothing.
  EXPECT_FALSE(tiles->WriteOver(other.view()));
  EXPECT_TRUE(test::SamePixels(other.view(), before.view()));
}

}  // namespace
}  // namespace velmarin::kit
