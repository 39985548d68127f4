// Nine-slice drawing of skin pictures and the cache of one rendering.
#include "kit/pixels/nine_slice.h"

#include <algorithm>
#include <array>

#include "kit/pixels/blend.h"
#include "kit/pixels/scale.h"

namespace velmarin::kit {
namespace {

// Margins cut to what the image holds: none negative, left plus right at most
// its width, top plus bottom at most its height.
Edges FitMargins(const Edges& m, int width, int height) {
  Edges fit;
  fit.left = std::clamp(m.left, 0, width);
  fit.right = std::clamp(m.right, 0, width - fit.left);
  fit.top = std::clamp(m.top, 0, height);
  fit.bottom = std::clamp(m.bottom, 0, height - fit.top);
  return fit;
}

// One axis cut into its near margin, middle and far margin: where each band
// starts and how long it is, in the image and in the drawing.
struct Band {
  int image_at, image_len, dst_at, dst_len;
};

std::array<Band, 3> Bands(int image_len, int near, int far, int dst_len) {
  return {{{0, near, 0, near},
           {near, image_len - near - far, near, dst_len - near - far},
           {image_len - far, far, dst_len - far, far}}};
}

}  // namespace

void DrawNineSlice(ConstPixmapView image, const Edges& margins, PixmapView dst) {
  if (dst.empty()) return;
  if (image.empty()) {
    dst.fill(0);
    return;
  }
  const int w = dst.width, h = dst.height;
  if (w == image.width && h == image.height) {
    CopyPixmap(dst, image, 0, 0, dst.bounds());
    return;
  }
  const Edges m = FitMargins(margins, image.width, image.height);
  const bool image_larger = image.width > w || image.height > h;
  if (image_larger && (w < m.left + m.right || h < m.top + m.bottom)) {
    ScalePixmap(image, dst);
    return;
  }
  // Here dst is at least as large as the margins: a rectangle narrower than
  // them is narrower than the image too, and was scaled whole above.
  for (const Band& row : Bands(image.height, m.top, m.bottom, h)) {
    for (const Band& col : Bands(image.width, m.left, m.right, w)) {
      const Rect to = {col.dst_at, row.dst_at, col.dst_len, row.dst_len};
      if (to.empty()) continue;
      const Rect from = {col.image_at, row.image_at, col.image_len, row.image_len};
      // A middle the margins leave no pixels for has nothing to stretch.
      if (from.empty())
        dst.fill(to, 0);
      else
        ScaleRect(image, from, dst, to);
    }
  }
}

ConstPixmapView NineSliceCache::Get(ConstPixmapView image, const Edges& margins, int width, int height) {
  // Pixmap keeps no size for an empty picture; compare what it would keep.
  if (width <= 0 || height <= 0) width = height = 0;
  const bool same_size = rendered_.width() == width && rendered_.height() == height;
  if (same_size && image_ == image.pixels && margins_ == margins) return rendered_.view();
  if (!same_size) rendered_ = Pixmap(width, height);
  DrawNineSlice(image, margins, rendered_.view());
  image_ = image.pixels;
  margins_ = margins;
  return rendered_.view();
}

}  // namespace velmarin::kit
