/*
 * Checks how Region combines rectangles. Two rectangles are merged into their bounding box when
 * that costs little extra area, kept apart when they are far apart, and split into disjoint pieces
 * when they cross. Random additions must leave non-empty, non-overlapping rectangles that cover
 * everything added. Clip must trim the rectangles to its bounds.
 */
#include "kit/pixels/region.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace velmarin::kit {
namespace {

struct MergeCase {
  const char* name;
  Rect a, b;
  // Area counts covered pixels, so a merged bounding box also counts pixels that neither rectangle
  // had.
  size_t rects;     // rectangles after adding both
  long long area;   // pixels covered
};

TEST(Region, MergesOnlyWhenTheBoundingBoxIsCheap) {
  // "moved by a pixel" merges into the box from 10,10 to 61,52, which is 51 x 42 pixels. "cross"
  // becomes three rectangles, and the 400-pixel overlap is counted once.
  const MergeCase cases[] = {
      {"moved by a pixel", {10, 10, 50, 40}, {11, 12, 50, 40}, 1, 51 * 42},
      {"side by side", {0, 0, 10, 10}, {10, 0, 10, 10}, 1, 200},
      {"far apart", {0, 0, 10, 10}, {100, 100, 10, 10}, 2, 200},
      {"contained", {0, 0, 50, 50}, {10, 10, 5, 5}, 1, 2500},
      {"swallowed", {10, 10, 5, 5}, {0, 0, 50, 50}, 1, 2500},
      {"cross: split, not merged", {0, 40, 100, 20}, {40, 0, 20, 100}, 3, 2000 + 2000 - 400},
      {"empty adds nothing", {0, 0, 10, 10}, {5, 5, 0, 9}, 1, 100},
  };
  for (const MergeCase& c : cases) {
    Region region;
    region.Add(c.a);
    region.Add(c.b);
    EXPECT_EQ(region.rects().size(), c.rects) << c.name;
    EXPECT_EQ(region.Area(), c.area) << c.name;
    EXPECT_EQ(region.Bounds(), c.a.bounding(c.b)) << c.name;
  }
}

// Every pixel added stays covered, the rectangles never overlap, and nothing
// outside the bounding box of what was added is covered.
TEST(Region, StaysDisjointAndCoversEverythingAdded) {
  // The fixed seed makes the 200 rounds repeatable. Positions reach below zero, and sizes of 0
  // also add empty rectangles.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pos(-10, 70), size(0, 30);
  for (int round = 0; round < 200; ++round) {
    Region region;
    std::vector<Rect> added;
    Rect box;
    for (int i = 0; i < 8; ++i) {
      const Rect r{pos(random), pos(random), size(random), size(random)};
      region.Add(r);
      added.push_back(r);
      box = box.bounding(r);
    }
    const auto& rects = region.rects();
    for (size_t i = 0; i < rects.size(); ++i) {
      ASSERT_FALSE(rects[i].empty());
      for (size_t j = i + 1; j < rects.size(); ++j) ASSERT_FALSE(rects[i].intersects(rects[j]));
    }
    for (const Rect& r : added)
      for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x) ASSERT_TRUE(region.Intersects({x, y, 1, 1}));
    EXPECT_EQ(region.Bounds(), box);
  }
}

TEST(Region, ClipDropsWhatLiesOutside) {
  Region region;
  region.Add({-20, 5, 30, 10});   // partly left of the bounds
  region.Add({200, 200, 10, 10});  // wholly outside
  region.Clip({0, 0, 100, 100});
  ASSERT_EQ(region.rects().size(), 1u);
  // The part left of x 0 is cut away, which leaves x from 0 to 10. The rectangle outside the
  // bounds is dropped.
  EXPECT_EQ(region.rects()[0], (Rect{0, 5, 10, 10}));
  EXPECT_TRUE(region.Intersects({9, 14, 5, 5}));
  // x 10 lies just past the clipped right edge.
  EXPECT_FALSE(region.Intersects({10, 5, 5, 5}));
  region.Clip({50, 50, 10, 10});
  // These bounds miss the remaining rectangle entirely, so nothing is left.
  EXPECT_TRUE(region.empty());
  EXPECT_EQ(region.Area(), 0);
}

}  // namespace
}  // namespace velmarin::kit
