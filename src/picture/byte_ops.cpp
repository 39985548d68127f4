// The byte-array operations that picture files are assembled from.
#include "picture/byte_ops.h"

#include <algorithm>
#include <cstring>

namespace velmarin::picture {

ByteArray TextBytes(std::string_view text) { return ByteArray(text.data(), text.size()); }

// A count of zero or less gives an empty array instead of a huge size from the unsigned cast.
ByteArray ZeroFilledBytes(long long n) { return ByteArray(n > 0 ? static_cast<std::size_t>(n) : 0); }

void PokeValue(std::uint32_t value, std::uint8_t* address) {
  // Byte i takes bits 8i to 8i+7, so 0x11223344 is written as 44 33 22 11.
  for (int i = 0; i < 4; ++i) address[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void PokeUInt16(std::uint32_t value, std::uint8_t* address) {
  address[0] = static_cast<std::uint8_t>(value);
  address[1] = static_cast<std::uint8_t>(value >> 8);
}

ByteArray UInt32ToBytes(std::uint32_t value) {
  ByteArray bytes = ZeroFilledBytes(4);
  PokeValue(value, bytes.data());
  return bytes;
}

ByteView HeadBytes(ByteView bytes, long long n) {
  if (n <= 0) return {};
  // The count is capped at the view's size, so asking for more than there is returns the whole
  // view.
  return bytes.first(std::min<std::size_t>(bytes.size(), static_cast<unsigned long long>(n)));
}

ByteView TailBytes(ByteView bytes, long long n) {
  if (n <= 0) return {};
  return bytes.last(std::min<std::size_t>(bytes.size(), static_cast<unsigned long long>(n)));
}

std::uint32_t PeekUInt16(ByteView bytes, std::size_t offset) {
  return std::uint32_t{bytes[offset]} | (std::uint32_t{bytes[offset + 1]} << 8);
}

std::uint32_t PeekUInt32(ByteView bytes, std::size_t offset) {
  // Two 16-bit reads, with the one at offset + 2 shifted into the high half, give four bytes read
  // little-endian.
  return PeekUInt16(bytes, offset) | (PeekUInt16(bytes, offset + 2) << 16);
}

ByteArray JoinBytes(std::initializer_list<BytePart> parts) {
  std::size_t total = 0;
  for (const BytePart& part : parts) total += part.bytes.size();
  // The total is summed first so that one allocation holds every part; the copy loop then fills it
  // front to back without gaps.
  ByteArray joined = ByteArray::ForFilling(total);  // every byte is written below
  std::uint8_t* at = joined.data();
  for (const BytePart& part : parts) {
    if (part.bytes.empty()) continue;
    std::memcpy(at, part.bytes.data(), part.bytes.size());
    at += part.bytes.size();
  }
  return joined;
}

}  // namespace velmarin::picture
