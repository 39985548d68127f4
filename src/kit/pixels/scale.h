// Resampling of premultiplied pictures.
//
// Enlarging, or shrinking by at most half, is bilinear. Shrinking by more than
// a factor of two on an axis averages, for each output pixel, the source area
// it covers on that axis (a box filter), so that a large photo shown small does
// not alias. At exactly half size the two agree. Edge pixels repeat outward,
// and a part scaled with ScaleRect takes nothing from outside its rectangle.
#pragma once

#include <functional>

#include "kit/pixels/pixmap.h"

namespace velmarin::kit {

// Scales the whole of src to exactly dst's size.
void ScalePixmap(ConstPixmapView src, PixmapView dst);

// Scales the part src_rect of src onto the part dst_rect of dst (the rectangles
// lie within their pictures). Nine-slice drawing is made of such pieces.
void ScaleRect(ConstPixmapView src, const Rect& src_rect, PixmapView dst, const Rect& dst_rect);

// A new picture of src scaled to width x height.
Pixmap Scaled(ConstPixmapView src, int width, int height);

// Writes source row y (width src_width, premultiplied) to `row`. Asked for
// each row at most once, top to bottom.
using ReadRow = std::function<void(int y, Pixel* row)>;

// A new picture, width x height, of a src_width x src_height source read
// row by row, exactly as Scaled would make it of the whole source: a picture
// held in another form is scaled without a full copy of it first. Empty when
// either size is not positive or memory runs out.
Pixmap ScaledRows(int src_width, int src_height, const ReadRow& read_row, int width, int height);

}  // namespace velmarin::kit
