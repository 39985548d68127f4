// Where the parts of an uncompressed 24- or 32-bit BMP file lie, every
// offset and length checked against the bytes: the kind of file a capture
// gives, and the only kind the picture object turns into a bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace velmarin::runtime {

struct PlainBmp {
  int width = 0;
  int height = 0;  // as stored: positive for rows bottom-up, negative for top-down
  int bits_per_pixel = 0;  // 24 or 32
  std::size_t rows_offset = 0;
  std::size_t row_bytes = 0;
};

// Nothing unless the bytes hold a whole such file: "BM", an info header of at
// least 40 bytes inside the file, a positive width, a height other than 0, one
// plane, 24 or 32 bits, no compression, and every row inside the file.
std::optional<PlainBmp> ReadPlainBmp(const std::uint8_t* bytes, std::size_t size);

}  // namespace velmarin::runtime
