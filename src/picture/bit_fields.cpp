// Bit-field pixels rewritten as 32-bit blue, green, red.
#include "picture/bit_fields.h"

#include <bit>

namespace velmarin::picture {

std::uint8_t ChannelValue(std::uint32_t pixel, std::uint32_t mask) {
  const int shift = std::countr_zero(mask);
  // The mask's lowest set bit gives the shift and its set-bit count the channel's width; a 5-bit
  // red mask 0x7C00 gives shift 10 and width 5.
  const int width = std::popcount(mask);
  const std::uint32_t value = (pixel & mask) >> shift;
  if (width >= 8) return static_cast<std::uint8_t>(value >> (width - 8));
  // Narrow channels are scaled so their largest value gives 255, with half the divisor added to
  // round: at width 5, value 16 gives (4080 + 15) / 31 = 132.
  const std::uint32_t largest = (1u << width) - 1;
  return static_cast<std::uint8_t>((value * 255 + largest / 2) / largest);  // rounded to nearest
}

void ExpandBitFields(ByteView block, const DibLayout& layout, std::uint8_t* out) {
  const std::size_t bytes_per_pixel = static_cast<std::size_t>(layout.bit_count) / 8;
  const ChannelMasks& m = layout.masks;
  for (std::size_t row = 0; row < layout.rows(); ++row) {
    const std::size_t from = layout.pixel_offset + row * layout.stride;
    for (std::size_t x = 0; x < static_cast<std::size_t>(layout.width); ++x) {
      const std::size_t at = from + x * bytes_per_pixel;
      // Only 2-byte pixels are read as 16 bits; every other bit count is read as 32.
      const std::uint32_t pixel = bytes_per_pixel == 2 ? PeekUInt16(block, at) : PeekUInt32(block, at);
      out[0] = ChannelValue(pixel, m.blue);
      out[1] = ChannelValue(pixel, m.green);
      out[2] = ChannelValue(pixel, m.red);
      out[3] = 0;
      out += 4;
    }
  }
}

}  // namespace velmarin::picture
