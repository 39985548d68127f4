// Checking a BMP file's header against its length before any of it is used.
#include "runtime/plain_bmp.h"

#include <climits>

namespace velmarin::runtime {
namespace {

// Reads a BMP's little-endian header fields and accepts the file only when each field, offset and
// length lies within `size`, giving where the pixel rows start and how long one row is.
std::uint32_t Le16(const std::uint8_t* p) { return p[0] | (std::uint32_t{p[1]} << 8); }
std::uint32_t Le32(const std::uint8_t* p) { return Le16(p) | (Le16(p + 2) << 16); }

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

}  // namespace

std::optional<PlainBmp> ReadPlainBmp(const std::uint8_t* bytes, std::size_t size) {
  if (!bytes || size < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const std::uint32_t info_size = Le32(bytes + 14);
  // Checked only after the 54-byte minimum, so `size - kFileHeader` cannot wrap.
  if (info_size < kInfoHeader || info_size > size - kFileHeader) return std::nullopt;
  const auto width = static_cast<std::int32_t>(Le32(bytes + 18));
  const auto height = static_cast<std::int32_t>(Le32(bytes + 22));
  const std::uint32_t planes = Le16(bytes + 26), bits = Le16(bytes + 28), compression = Le32(bytes + 30);
  // INT_MIN is refused because its negation below would not fit.
  if (width <= 0 || height == 0 || height == INT_MIN || planes != 1) return std::nullopt;
  if ((bits != 24 && bits != 32) || compression != 0) return std::nullopt;
  const std::uint32_t rows_offset = Le32(bytes + 10);
  if (rows_offset < kFileHeader + info_size || rows_offset > size) return std::nullopt;
  // Each row is padded to a multiple of 4 bytes: 3 pixels at 24 bits give (72 + 31) / 32 * 4 = 12.
  const unsigned long long row = (static_cast<unsigned long long>(width) * bits + 31) / 32 * 4;
  const unsigned long long rows = height < 0 ? -static_cast<long long>(height) : height;
  if (row * rows > size - rows_offset) return std::nullopt;
  return PlainBmp{width, height, static_cast<int>(bits), rows_offset, static_cast<std::size_t>(row)};
}

}  // namespace velmarin::runtime
