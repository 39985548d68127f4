// pixman images over our pixels (its a8r8g8b8 is our premultiplied 0xAARRGGBB).
#pragma once

#include <pixman.h>

#include <memory>

#include "kit/pixels/pixmap.h"

namespace velmarin::bench {

struct PixmanUnref {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanUnref>;

inline PixmanImage WrapForPixman(const kit::ConstPixmapView& p) {
  return PixmanImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, p.width, p.height,
                                              const_cast<std::uint32_t*>(p.pixels),
                                              p.stride * static_cast<int>(sizeof(kit::Pixel))));
}

}  // namespace velmarin::bench
