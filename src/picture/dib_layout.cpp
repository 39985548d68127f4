// Reading a packed device-independent bitmap's layout, every size checked.
#include "picture/dib_layout.h"

#include <climits>

namespace velmarin::picture {
namespace {

// Compression codes of the information header.
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

bool KnownHeaderSize(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool KnownBitCount(std::uint32_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Whether `length` bytes from `offset` lie inside a block of `size` bytes.
bool Holds(std::uint64_t size, std::uint64_t offset, std::uint64_t length) {
  return offset <= size && length <= size - offset;
}

// One unbroken run of set bits.
bool OneRun(std::uint32_t mask) {
  if (mask == 0) return false;
  const std::uint32_t lowest = mask & (~mask + 1);
  return ((mask + lowest) & mask) == 0;  // adding the lowest bit clears the whole run
}

bool MasksFit(const ChannelMasks& m, int bits) {
  const std::uint32_t pixel = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
  for (const std::uint32_t c : {m.red, m.green, m.blue})
    if (!OneRun(c) || (c & ~pixel) != 0) return false;
  return (m.red & m.green) == 0 && (m.red & m.blue) == 0 && (m.green & m.blue) == 0;
}

ChannelMasks MasksAt(ByteView block, std::size_t offset) {
  return {PeekUInt32(block, offset), PeekUInt32(block, offset + 4), PeekUInt32(block, offset + 8)};
}

}  // namespace

std::optional<DibLayout> ReadDibLayout(ByteView block) {
  const std::uint64_t size = block.size();
  if (size < 4) return std::nullopt;
  const std::uint32_t header = PeekUInt32(block, 0);
  if (!KnownHeaderSize(header) || size < header) return std::nullopt;

  DibLayout d;
  d.width = static_cast<std::int32_t>(PeekUInt32(block, 4));
  d.height = static_cast<std::int32_t>(PeekUInt32(block, 8));
  const std::uint32_t planes = PeekUInt16(block, 12);
  const std::uint32_t bits = PeekUInt16(block, 14);
  const std::uint32_t compression = PeekUInt32(block, 16);
  const std::uint32_t image_size = PeekUInt32(block, 20);
  const std::uint32_t colours_used = PeekUInt32(block, 32);
  if (d.width <= 0 || d.height == 0 || d.height == INT32_MIN || planes != 1 || !KnownBitCount(bits))
    return std::nullopt;
  d.bit_count = static_cast<int>(bits);

  std::uint64_t at = header;
  switch (compression) {
    case kRgb:
      d.pixels = bits <= 8 ? DibPixels::kIndexed : DibPixels::kDirect;
      break;
    case kRle8:
    case kRle4:
      // Run-length data is stored bottom row first and only for its own bit count.
      if (bits != (compression == kRle8 ? 8u : 4u) || d.height < 0) return std::nullopt;
      d.pixels = compression == kRle8 ? DibPixels::kRle8 : DibPixels::kRle4;
      break;
    case kBitFields:
    case kAlphaBitFields: {
      if (bits != 16 && bits != 32) return std::nullopt;
      // A 40-byte header is followed by the masks (a fourth, alpha, for the
      // alpha variant); the later headers hold them at the same place inside.
      if (header == 40) {
        const std::uint64_t mask_bytes = compression == kAlphaBitFields ? 16 : 12;
        if (!Holds(size, at, mask_bytes)) return std::nullopt;
        at += mask_bytes;
      }
      d.masks = MasksAt(block, 40);
      if (!MasksFit(d.masks, d.bit_count)) return std::nullopt;
      const bool standard = d.masks == (bits == 32 ? kMasks32 : kMasks555);
      d.pixels = standard ? DibPixels::kDirect : DibPixels::kBitFields;
      break;
    }
    default:
      return std::nullopt;
  }

  // The colour table: the indexes' colours, or for deeper pixels a palette
  // that only helps old displays and is skipped.
  const std::uint64_t palette = std::uint64_t{1} << (bits <= 8 ? bits : 0);
  std::uint64_t table_entries = colours_used;
  if (bits <= 8) {
    if (colours_used > palette) return std::nullopt;
    if (colours_used == 0) table_entries = palette;
  }
  const std::uint64_t table_bytes = table_entries * 4;

  std::uint64_t pixel_bytes = 0;
  if (d.pixels == DibPixels::kRle8 || d.pixels == DibPixels::kRle4) {
    pixel_bytes = image_size;  // run-length data says its own length
    if (pixel_bytes == 0) return std::nullopt;
  } else {
    d.stride = static_cast<std::size_t>((std::uint64_t{static_cast<std::uint32_t>(d.width)} * bits + 31) / 32 * 4);
    // Rows times stride would overflow 64 bits for an absurd header: compare by division.
    if (!Holds(size, at, 0) || d.rows() > (size - at) / d.stride) return std::nullopt;
    pixel_bytes = std::uint64_t{d.stride} * d.rows();
  }

  // Some writers repeat the masks after a later header, as a 40-byte header
  // would have them; they are skipped when the block holds them and the rest.
  const bool masks_given = compression == kBitFields || compression == kAlphaBitFields;
  if (header > 40 && masks_given &&
      Holds(size, at, 12 + table_bytes + pixel_bytes) && MasksAt(block, static_cast<std::size_t>(at)) == d.masks)
    at += 12;

  if (!Holds(size, at, table_bytes)) return std::nullopt;
  d.table_offset = static_cast<std::size_t>(at);
  d.table_entries = bits <= 8 ? static_cast<std::size_t>(table_entries) : 0;
  at += table_bytes;
  if (!Holds(size, at, pixel_bytes)) return std::nullopt;
  d.pixel_offset = static_cast<std::size_t>(at);
  d.pixel_bytes = static_cast<std::size_t>(pixel_bytes);
  return d;
}

}  // namespace velmarin::picture
