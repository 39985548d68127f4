#include "kit/scaled_frames.h"

#include <gtest/gtest.h>

namespace velmarin::kit {
namespace {

std::vector<Frame> TwoFrames() {
  std::vector<Frame> frames;
  for (Pixel colour : {0xFF0000FFu, 0xFF00FF00u}) {
    Frame f{Pixmap(4, 2), 3};
    f.pixels.view().fill(colour);
    frames.push_back(std::move(f));
  }
  return frames;
}

TEST(ScaledFrames, ScalesEachFrameOnceForItsSize) {
  const std::vector<Frame> frames = TwoFrames();
  ScaledFrames cache;
  // At its own size a frame is drawn as it is.
  EXPECT_EQ(cache.Get(frames, 0, 4, 2).pixels, frames[0].pixels.data());

  const ConstPixmapView a = cache.Get(frames, 0, 8, 6);
  EXPECT_EQ(a.width, 8);
  EXPECT_EQ(a.height, 6);
  EXPECT_EQ(a.at(7, 5), 0xFF0000FFu);
  EXPECT_EQ(cache.Get(frames, 0, 8, 6).pixels, a.pixels);  // kept
  EXPECT_EQ(cache.Get(frames, 1, 8, 6).at(0, 0), 0xFF00FF00u);
  EXPECT_EQ(cache.Get(frames, 0, 8, 6).pixels, a.pixels);  // still kept

  EXPECT_EQ(cache.Get(frames, 0, 3, 3).width, 3);  // a new size
  EXPECT_TRUE(cache.Get(frames, 2, 8, 6).empty());  // no such frame
  EXPECT_TRUE(cache.Get(frames, 0, 0, 6).empty());
}

}  // namespace
}  // namespace velmarin::kit
