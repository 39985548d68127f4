// Nine-slice drawing of skin pictures: corners kept, edges and centre stretched.
#pragma once

#include "kit/pixels/pixmap.h"

namespace velmarin::kit {

// Draws image over the whole of dst (replacing what is there), by the rules:
//  1. dst has the image's size: copied unscaled;
//  2. the image is larger than dst on some axis and dst is narrower than
//     left + right margins or lower than top + bottom: the whole image scaled;
//  3. otherwise nine pieces: four corners unscaled, the top and bottom edges
//     stretched across, the left and right edges stretched down, the centre
//     stretched both ways.
void DrawNineSlice(ConstPixmapView image, const Edges& margins, PixmapView dst);

// A skin picture rendered at one size, kept until a different size is asked for.
class NineSliceCache {
 public:
  // The image drawn at width x height; the same picture while the size,
  // image and margins stay as they were.
  ConstPixmapView Get(ConstPixmapView image, const Edges& margins, int width, int height);

 private:
  Pixmap rendered_;
  const Pixel* image_ = nullptr;
  Edges margins_;
};

}  // namespace velmarin::kit
