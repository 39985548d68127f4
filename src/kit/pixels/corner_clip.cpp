// Rounded-rectangle and ellipse clipping by pixel coverage.
#include "kit/pixels/corner_clip.h"

#include <algorithm>

#include "kit/pixels/blend_pixel.h"

namespace velmarin::kit {
namespace {

// The clip shape in picture coordinates (pixel (x, y) spans [x, x+1)).
// Both shapes are convex, so a pixel whose four corners are inside is wholly
// inside, and only the pixels along the edge need sampling.
class Shape {
 public:
  Shape(int width, int height, int radius) : w_(width), h_(height) {
    ellipse_ = radius > kEllipseRadius;
    r_ = std::min({static_cast<double>(radius), w_ / 2.0, h_ / 2.0});
  }

  bool Inside(double x, double y) const {
    if (ellipse_) {
      const double dx = (x - w_ / 2.0) / (w_ / 2.0), dy = (y - h_ / 2.0) / (h_ / 2.0);
      return dx * dx + dy * dy <= 1.0;
    }
    const double cx = std::clamp(x, r_, w_ - r_), cy = std::clamp(y, r_, h_ - r_);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r_ * r_;
  }

  // Coverage of pixel (x, y) in 0..16.
  int Coverage(int x, int y) const {
    if (Inside(x, y) && Inside(x + 1, y) && Inside(x, y + 1) && Inside(x + 1, y + 1)) return 16;
    int n = 0;
    for (int sy = 0; sy < 4; ++sy)
      for (int sx = 0; sx < 4; ++sx) n += Inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
    return n;
  }

 private:
  double w_, h_, r_;
  bool ellipse_;
};

}  // namespace

void ClipCorners(PixmapView picture, int radius) {
  if (radius <= 0 || picture.empty()) return;
  const Shape shape(picture.width, picture.height, radius);
  for (int y = 0; y < picture.height; ++y) {
    Pixel* row = picture.row(y);
    for (int x = 0; x < picture.width; ++x) {
      const int n = shape.Coverage(x, y);
      if (n < 16) row[x] = ScalePixel(row[x], (n * 255 + 8) / 16);
    }
  }
}

}  // namespace velmarin::kit
