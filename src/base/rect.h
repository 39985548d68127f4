// Integer rectangles and edge widths in pixels; a rectangle spans [x, x+w) x [y, y+h).
#pragma once

#include <algorithm>

namespace velmarin::kit {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  long long area() const { return empty() ? 0 : static_cast<long long>(w) * h; }
  bool contains(int px, int py) const { return px >= x && py >= y && px < right() && py < bottom(); }
  bool operator==(const Rect&) const = default;

  Rect intersect(const Rect& o) const {
    const int l = std::max(x, o.x), t = std::max(y, o.y);
    const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
  }
  bool intersects(const Rect& o) const { return !intersect(o).empty(); }
  // The smallest rectangle holding both; an empty rectangle adds nothing.
  Rect bounding(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    const int l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  Rect offset(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
};

// Widths of the four edges of a rectangle: nine-slice margins, content insets.
struct Edges {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Edges&) const = default;
};

}  // namespace velmarin::kit
