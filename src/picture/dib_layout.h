// Where the parts of a packed device-independent bitmap (the clipboard's
// CF_DIB block) lie, read from its own header and checked against the
// block's length. The block comes from another program: every size and
// offset is checked with arithmetic that cannot overflow before anything
// is read past the header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "picture/byte_ops.h"

namespace velmarin::picture {

// How the pixel data is stored. Embedded JPEG or PNG data and the old
// core header are refused: no decoder we hand BMP files to reads them.
enum class DibPixels {
  kIndexed,    // 1, 4 or 8 bits, indexes into the colour table
  kDirect,     // 16, 24 or 32 bits in the standard layout (5-5-5 or blue-green-red)
  kBitFields,  // 16 or 32 bits whose channels the masks place
  kRle8,       // run-length data of 8-bit indexes
  kRle4,       // run-length data of 4-bit indexes
};

struct ChannelMasks {
  std::uint32_t red = 0, green = 0, blue = 0;
  bool operator==(const ChannelMasks&) const = default;
};

struct DibLayout {
  std::int32_t width = 0;   // > 0
  std::int32_t height = 0;  // != 0; negative: the rows are stored top row first
  int bit_count = 0;        // 1, 4, 8, 16, 24 or 32
  DibPixels pixels = DibPixels::kDirect;
  ChannelMasks masks;                 // kBitFields only
  std::size_t table_offset = 0;       // the colour table, for indexed data
  std::size_t table_entries = 0;      // entries there (4 bytes each), at most 1 << bit_count
  std::size_t pixel_offset = 0;       // the first byte of the pixel data
  std::size_t pixel_bytes = 0;        // the rows (stride x rows), or the run-length data
  std::size_t stride = 0;             // bytes per stored row; 0 for run-length data

  std::size_t rows() const {
    return static_cast<std::size_t>(height < 0 ? -static_cast<long long>(height) : height);
  }
};

// The layout of `block`, or nothing when the block is cut short, declares
// rows or tables it does not hold, or is of a kind we do not take: a header
// size other than 40, 52, 56, 108 or 124, a zero width or height, planes
// other than 1, a bit count other than 1, 4, 8, 16, 24 or 32, a compression
// that does not fit the bit count, or masks that are empty, overlap, are not
// one run of bits or reach past the pixel.
std::optional<DibLayout> ReadDibLayout(ByteView block);

// The masks that 32-bit pixels stored blue, green, red (and one unused
// byte) have, and those of 16-bit pixels of 5 bits each and 5-6-5.
inline constexpr ChannelMasks kMasks32{0x00FF0000, 0x0000FF00, 0x000000FF};
inline constexpr ChannelMasks kMasks555{0x7C00, 0x03E0, 0x001F};
inline constexpr ChannelMasks kMasks565{0xF800, 0x07E0, 0x001F};

}  // namespace velmarin::picture
