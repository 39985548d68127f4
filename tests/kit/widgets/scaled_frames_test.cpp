#include "kit/widgets/scaled_frames.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/pixels.h"

namespace velmarin::kit {
namespace {

constexpr Pixel kColours[] = {0xFF0000FFu, 0xFF00FF00u};

Pixmap FrameOf(std::size_t index) {
  Pixmap frame(4, 2);
  frame.view().fill(kColours[index]);
  return frame;
}

TEST(ScaledFrames, DecodesAndScalesEachFrameOnceForItsSize) {
  std::vector<std::size_t> decoded;
  const ScaledFrames::DecodeFn decode = [&](std::size_t i) {
    decoded.push_back(i);
    return i < 2 ? FrameOf(i) : Pixmap();
  };
  ScaledFrames cache;
  cache.Reset(2, FrameOf(0));
  // At its own size the first frame is drawn as it was handed over.
  EXPECT_EQ(cache.Get(0, 4, 2, decode).at(0, 0), kColours[0]);
  EXPECT_TRUE(decoded.empty());
  EXPECT_FALSE(cache.Complete());

  const ConstPixmapView a = cache.Get(0, 8, 6, decode);  // a new size: decoded again
  EXPECT_EQ(a.width, 8);
  EXPECT_EQ(a.height, 6);
  EXPECT_EQ(a.at(7, 5), kColours[0]);
  EXPECT_EQ(cache.Get(0, 8, 6, decode).pixels, a.pixels);  // kept
  EXPECT_EQ(cache.Get(1, 8, 6, decode).at(0, 0), kColours[1]);
  EXPECT_EQ(cache.Get(0, 8, 6, decode).pixels, a.pixels);  // still kept
  EXPECT_TRUE(cache.Complete());
  EXPECT_EQ(decoded, (std::vector<std::size_t>{0, 1}));

  EXPECT_EQ(cache.Get(0, 3, 3, decode).width, 3);  // a new size
  EXPECT_FALSE(cache.Complete());
  EXPECT_TRUE(cache.Get(2, 3, 3, decode).empty());  // no such frame
  EXPECT_TRUE(cache.Get(0, 0, 6, decode).empty());
}

TEST(ScaledFrames, AFrameThatDoesNotDecodeIsAskedForAgainNextTime) {
  int asked = 0;
  const ScaledFrames::DecodeFn broken = [&](std::size_t) {
    ++asked;
    return Pixmap();
  };
  ScaledFrames cache;
  cache.Reset(2, FrameOf(0));
  EXPECT_TRUE(cache.Get(1, 4, 2, broken).empty());
  EXPECT_TRUE(cache.Get(1, 4, 2, broken).empty());
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(cache.Complete());
}

// Frames of a 37 x 21 animation: one background, a band 4 pixels wide that
// moves into the partial tiles at the right edge; frame 5 is frame 3 again.
constexpr int kBandAt[] = {0, 8, 16, 24, 32, 24};

Pixmap BandedFrame(std::size_t index) {
  Pixmap frame = test::RandomPixmap(37, 21, 9);
  frame.view().fill({kBandAt[index], 0, 4, 21}, 0xFFFFFFFFu);
  return frame;
}

TEST(ScaledFrames, GivesEveryFrameBackExactlyInAnyOrder) {
  std::vector<std::size_t> decoded;
  const ScaledFrames::DecodeFn decode = [&](std::size_t i) {
    decoded.push_back(i);
    return BandedFrame(i);
  };
  ScaledFrames cache;
  cache.Reset(6, Pixmap());
  const auto check = [&](std::size_t index) {
    SCOPED_TRACE(index);
    EXPECT_TRUE(test::SamePixels(cache.Get(index, 37, 21, decode), BandedFrame(index).view()));
  };

  // The first frame asked for is kept whole and handed out as it is kept.
  const ConstPixmapView key = cache.Get(3, 37, 21, decode);
  for (std::size_t index : {0, 5, 3, 1, 5, 0, 4, 2, 2, 3, 1}) check(index);
  EXPECT_EQ(cache.Get(3, 37, 21, decode).pixels, key.pixels);
  EXPECT_EQ(decoded, (std::vector<std::size_t>{3, 0, 5, 1, 4, 2}));
  EXPECT_TRUE(cache.Complete());

  cache.Release();  // every frame again, around another key
  decoded.clear();
  for (std::size_t index : {4, 1, 4, 0, 1}) check(index);
  EXPECT_EQ(decoded, (std::vector<std::size_t>{4, 1, 0}));
  EXPECT_FALSE(cache.Complete());
}

}  // namespace
}  // namespace velmarin::kit
