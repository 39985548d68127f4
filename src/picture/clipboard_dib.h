// The clipboard's device-independent bitmap (a CF_DIB block) rebuilt as the
// bytes of a BMP file, as the header of the block describes it.
#pragma once

#include "picture/byte_ops.h"
#include "runtime/value.h"

namespace velmarin::picture {

// A BMP file of the picture in `block`: a 14-byte file header, a 40-byte
// information header (width, height with its sign, bit count), the colour
// table filled out to its full size for 1, 4 and 8 bits, then the pixel
// data, up to the block's end. Uncompressed and run-length pixels are
// copied as they are, and 32-bit blue-green-red bit fields become the same
// pixels uncompressed; other bit fields are rewritten as 32-bit pixels.
// Empty when ReadDibLayout refuses the block.
runtime::PictureBytes ClipboardDibToBmp(ByteView block);

}  // namespace velmarin::picture
