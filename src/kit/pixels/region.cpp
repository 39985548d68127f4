// The dirty region of a repaint: disjoint rectangles, few of them.
#include "kit/pixels/region.h"

#include <algorithm>
#include <cstddef>

namespace velmarin::kit {
namespace {

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

// Redrawing an eighth more than was asked costs less than a second pass of
// every layer over a second rectangle.
long long MergeSlack(long long covered) { return covered / 8; }

// Appends the parts of r outside cut (up to four bands) to out.
void Subtract(const Rect& r, const Rect& cut, std::vector<Rect>& out) {
  const Rect c = r.intersect(cut);
  if (c.empty()) {
    out.push_back(r);
    return;
  }
  if (c.y > r.y) out.push_back({r.x, r.y, r.w, c.y - r.y});
  if (c.bottom() < r.bottom()) out.push_back({r.x, c.bottom(), r.w, r.bottom() - c.bottom()});
  if (c.x > r.x) out.push_back({r.x, c.y, c.x - r.x, c.h});
  if (c.right() < r.right()) out.push_back({c.right(), c.y, r.right() - c.right(), c.h});
}

}  // namespace

void Region::Add(const Rect& r) {
  if (r.empty()) return;
  for (const Rect& e : rects_)
    if (Contains(e, r)) return;

  for (std::size_t i = 0; i < rects_.size(); ++i) {
    const Rect box = rects_[i].bounding(r);
    const long long covered = rects_[i].area() + r.area() - rects_[i].intersect(r).area();
    if (box.area() <= covered + MergeSlack(covered)) {
      // The box may now meet other rectangles: add it afresh. Each merge
      // removes one rectangle, so this ends.
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
      Add(box);
      return;
    }
  }

  std::erase_if(rects_, [&](const Rect& e) { return Contains(r, e); });
  std::vector<Rect> pieces{r}, rest;
  for (const Rect& e : rects_) {
    rest.clear();
    for (const Rect& p : pieces) Subtract(p, e, rest);
    pieces.swap(rest);
    if (pieces.empty()) return;
  }
  rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void Region::Clip(const Rect& bounds) {
  for (Rect& r : rects_) r = r.intersect(bounds);
  std::erase_if(rects_, [](const Rect& r) { return r.empty(); });
}

bool Region::Intersects(const Rect& r) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const Rect& e) { return e.intersects(r); });
}

Rect Region::Bounds() const {
  Rect box;
  for (const Rect& r : rects_) box = box.bounding(r);
  return box;
}

long long Region::Area() const {
  long long area = 0;
  for (const Rect& r : rects_) area += r.area();
  return area;
}

}  // namespace velmarin::kit
