// The Captured BMP: the panel as a 24-bit BMP file, the one picture the
// program puts out.
//
// Layout: a 14-byte file header ("BM", file size, two zero words, pixel
// offset 54), a 40-byte info header (width, positive height, 1 plane, 24 bits,
// BI_RGB, image size, zero resolutions and colour counts), then the pixel
// rows bottom-up, each pixel blue, green, red, each row padded with zeros to
// a multiple of 4 bytes. No colour table, no alpha. Numbers little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/rect.h"
#include "kit/pixels/pixmap.h"
#include "runtime/value.h"

namespace velmarin::picture {

inline constexpr std::size_t kCapturedBmpHeaderBytes = 54;

// Bytes of one pixel row: 3 a pixel, padded to a multiple of 4.
std::size_t CapturedBmpRowBytes(int width);

// One side of the captured picture from the grabbed window's own side and
// the caller's argument: 0 the window's own; -p p percent of it, p at least
// 10, rounded to the nearest pixel; a positive value that many pixels. A
// result out of range gives 0.
int CaptureSide(int own, std::int32_t argument);

// Whether a picture of width x height may be captured: both sides positive
// and no larger than the program holds any picture (a bad argument must not
// ask for gigabytes).
bool CaptureSizeFits(int width, int height);

// A Captured BMP of width x height: headers written, pixel rows left for the
// caller to fill, every row's padding zeroed. Empty when the size does not fit.
runtime::ByteArray NewCapturedBmp(int width, int height);

// The Captured BMP of `area` of a window picture: each pixel's colour bytes
// as the screen shows them (the blue, green and red bytes of the
// premultiplied pixel, which is what a copy to the screen puts there). Parts
// of the area outside the picture come out black. Empty when the area's size
// does not fit.
runtime::ByteArray CapturedBmpFromPicture(kit::ConstPixmapView picture, const kit::Rect& area);

}  // namespace velmarin::picture
