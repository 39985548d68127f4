// Pixels whose channels sit where bit-field masks say, rewritten as the one
// layout every BMP decoder reads: 32 bits, blue, green, red, then a zero byte.
#pragma once

#include <cstddef>
#include <cstdint>

#include "picture/byte_ops.h"
#include "picture/dib_layout.h"

namespace velmarin::picture {

// A channel of `mask` scaled to 8 bits: wider channels keep their top 8
// bits, narrower ones are scaled so that their largest value gives 255.
std::uint8_t ChannelValue(std::uint32_t pixel, std::uint32_t mask);

// The rows of `layout` (16 or 32 bits a pixel, with masks) from `block`, in
// the order stored, as rows of width x 4 bytes written to `out`.
void ExpandBitFields(ByteView block, const DibLayout& layout, std::uint8_t* out);

}  // namespace velmarin::picture
