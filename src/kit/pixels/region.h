// A set of pixels as disjoint rectangles, for the dirty area of a repaint.
#pragma once

#include <vector>

#include "base/rect.h"

namespace velmarin::kit {

class Region {
 public:
  // Adds r. Overlaps are split away so the rectangles stay disjoint; two
  // rectangles are merged into their bounding box when that covers no more
  // than they do together plus a little, which keeps the count small.
  void Add(const Rect& r);
  void Clip(const Rect& bounds);
  bool empty() const { return rects_.empty(); }
  bool Intersects(const Rect& r) const;
  Rect Bounds() const;
  long long Area() const;
  const std::vector<Rect>& rects() const { return rects_; }

 private:
  std::vector<Rect> rects_;
};

}  // namespace velmarin::kit
