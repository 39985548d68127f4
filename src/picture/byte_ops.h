// The byte-array operations that picture files are assembled from: small
// owned pieces, views into bytes owned elsewhere, and one join that copies
// every byte of every piece exactly once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "runtime/value.h"

namespace velmarin::picture {

using runtime::ByteArray;

// Bytes owned by someone else; a ByteArray converts to one without a copy.
using ByteView = std::span<const std::uint8_t>;
inline ByteView View(const ByteArray& bytes) { return {bytes.data(), bytes.size()}; }

// The text's bytes without a terminating NUL ("BM" gives 2 bytes).
ByteArray TextBytes(std::string_view text);

// n zero bytes; empty for n of 0 or less.
ByteArray ZeroFilledBytes(long long n);

// The value's 4 bytes, least significant first, written at `address`.
void PokeValue(std::uint32_t value, std::uint8_t* address);
// The low 2 bytes of the value, least significant first, written at `address`.
void PokeUInt16(std::uint32_t value, std::uint8_t* address);

// 4 new bytes holding the value, least significant first (-12 gives F4 FF FF FF).
ByteArray UInt32ToBytes(std::uint32_t value);

// The first / last min(n, size) bytes, as a view into `bytes`; empty when
// that is 0 or less.
ByteView HeadBytes(ByteView bytes, long long n);
ByteView TailBytes(ByteView bytes, long long n);

// The 16- and 32-bit little-endian values at `offset`; the caller has
// checked that the bytes are there.
std::uint32_t PeekUInt16(ByteView bytes, std::size_t offset);
std::uint32_t PeekUInt32(ByteView bytes, std::size_t offset);

// One part of a join: a view, or an array (a temporary one lives until the
// join is done).
struct BytePart {
  BytePart(ByteView bytes) : bytes(bytes) {}                 // NOLINT(google-explicit-constructor)
  BytePart(const ByteArray& bytes) : bytes(View(bytes)) {}  // NOLINT(google-explicit-constructor)
  ByteView bytes;
};

// The parts in the order given, in one new array: each byte is copied once.
// An empty part adds nothing; only empty parts give the empty array.
ByteArray JoinBytes(std::initializer_list<BytePart> parts);

}  // namespace velmarin::picture
