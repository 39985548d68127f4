// Building a BMP file from a CF_DIB block: one header, then the block's own
// table and pixels, each byte copied once.
#include "picture/clipboard_dib.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "picture/bit_fields.h"
#include "picture/dib_layout.h"

namespace velmarin::picture {
namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40;
constexpr std::uint32_t kUncompressed = 0, kRle8 = 1, kRle4 = 2;

// The file header ("BM", file size, two reserved words, pixel offset) and a
// 40-byte information header with no resolution and a full colour table.
ByteArray Headers(std::uint32_t file_size, std::uint32_t pixel_offset, const DibLayout& d,
                  std::uint32_t bit_count, std::uint32_t compression, std::uint32_t image_size) {
  return JoinBytes({TextBytes("BM"), UInt32ToBytes(file_size), ZeroFilledBytes(4), UInt32ToBytes(pixel_offset),
                    UInt32ToBytes(40), UInt32ToBytes(static_cast<std::uint32_t>(d.width)),
                    UInt32ToBytes(static_cast<std::uint32_t>(d.height)),
                    UInt32ToBytes(1 | bit_count << 16),  // planes, then bits per pixel
                    UInt32ToBytes(compression), UInt32ToBytes(image_size), ZeroFilledBytes(16)});
}

// Pixels that the decoder reads as they are stored.
runtime::PictureBytes StoredBmp(ByteView block, const DibLayout& d) {
  const std::uint32_t full_table = d.bit_count <= 8 ? 4u << d.bit_count : 0;
  const ByteView table = block.subspan(d.table_offset, d.table_entries * 4);
  // Whatever the block holds past the bitmap comes along; a decoder stops
  // at the bitmap's end.
  const ByteView pixels = TailBytes(block, static_cast<long long>(block.size() - d.pixel_offset));
  const std::uint64_t pixel_offset = kHeadersSize + full_table;
  const std::uint64_t file_size = pixel_offset + pixels.size();
  if (file_size > UINT32_MAX) return {};
  const std::uint32_t compression = d.pixels == DibPixels::kRle8   ? kRle8
                                    : d.pixels == DibPixels::kRle4 ? kRle4
                                                                   : kUncompressed;
  const ByteArray headers = Headers(static_cast<std::uint32_t>(file_size), static_cast<std::uint32_t>(pixel_offset),
                                    d, static_cast<std::uint32_t>(d.bit_count), compression,
                                    static_cast<std::uint32_t>(pixels.size()));
  // Indexes past a short table find black rather than whatever follows it.
  return JoinBytes({headers, table, ZeroFilledBytes(full_table - static_cast<long long>(table.size())), pixels});
}

// Bit fields other than the standard layouts, rewritten as 32-bit pixels.
runtime::PictureBytes ExpandedBmp(ByteView block, const DibLayout& d) {
  // The block holds at least 2 bytes for each pixel, so this cannot overflow.
  const std::uint64_t pixel_bytes = std::uint64_t{4} * static_cast<std::uint32_t>(d.width) * d.rows();
  const std::uint64_t file_size = kHeadersSize + pixel_bytes;
  if (file_size > UINT32_MAX) return {};
  ByteArray bmp = ByteArray::ForFilling(static_cast<std::size_t>(file_size));  // written whole below
  const ByteArray headers = Headers(static_cast<std::uint32_t>(file_size), kHeadersSize, d, 32, kUncompressed,
                                    static_cast<std::uint32_t>(pixel_bytes));
  std::memcpy(bmp.data(), headers.data(), headers.size());
  ExpandBitFields(block, d, bmp.data() + kHeadersSize);
  return bmp;
}

}  // namespace

runtime::PictureBytes ClipboardDibToBmp(ByteView block) {
  const std::optional<DibLayout> layout = ReadDibLayout(block);
  if (!layout) return {};
  return layout->pixels == DibPixels::kBitFields ? ExpandedBmp(block, *layout) : StoredBmp(block, *layout);
}

}  // namespace velmarin::picture
