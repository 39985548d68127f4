// Text and ByteArray: move-only owners of blocks on the runtime heap.
#include "runtime/value.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "runtime/heap.h"

namespace velmarin::runtime {

// An empty view allocates nothing and leaves chars_ null, which is what empty() tests. Otherwise
// one extra byte holds the NUL, which size_ leaves out: "abc" takes a 4-byte block with size 3.
Text::Text(std::string_view bytes) {
  if (bytes.empty()) return;
  chars_ = static_cast<char*>(HeapBlockAlloc(bytes.size() + 1));
  std::memcpy(chars_, bytes.data(), bytes.size());
  chars_[bytes.size()] = '\0';
  size_ = bytes.size();
}

// The source is left null with size 0, so its destructor frees nothing.
Text::Text(Text&& other) noexcept
    : chars_(std::exchange(other.chars_, nullptr)), size_(std::exchange(other.size_, 0)) {}

Text& Text::operator=(Text&& other) noexcept {
  // Without this check a self-move would free the block and then take it back.
  if (this != &other) {
    HeapBlockFree(chars_);
    chars_ = std::exchange(other.chars_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

Text::~Text() { HeapBlockFree(chars_); }

// Size 0 allocates nothing, which keeps the rule that an empty array has no block.
ByteArray::ByteArray(const void* data, std::size_t size) {
  if (size == 0) return;
  data_ = static_cast<std::uint8_t*>(HeapBlockAlloc(size));
  std::memcpy(data_, data, size);
  size_ = size;
}

ByteArray::ByteArray(std::size_t size) {
  if (size == 0) return;
  data_ = static_cast<std::uint8_t*>(HeapBlockAlloc(size));
  std::memset(data_, 0, size);
  size_ = size;
}

ByteArray ByteArray::ForFilling(std::size_t size) {
  return size == 0 ? ByteArray() : Adopt(HeapBlockAlloc(size), size);
}

// A failed HeapBlockTryAlloc gives a null block, which Adopt turns into the empty array.
ByteArray ByteArray::TryForFilling(std::size_t size) {
  return size == 0 ? ByteArray() : Adopt(HeapBlockTryAlloc(size), size);
}

// The size is set only with a block, so a null block leaves size 0 and empty() true.
ByteArray ByteArray::Adopt(void* block, std::size_t size) {
  ByteArray bytes;
  bytes.data_ = static_cast<std::uint8_t*>(block);
  if (block) bytes.size_ = size;
  return bytes;
}

// Growing is ignored. Shortening 100 bytes to 40 keeps the 100-byte block with size 40; shortening
// to 0 frees the block, so an empty array again has none.
void ByteArray::Shorten(std::size_t size) {
  if (size >= size_) return;
  if (size == 0) {
    *this = ByteArray();
    return;
  }
  size_ = size;  // the block stays as it is; only its end moves in
}

ByteArray::ByteArray(ByteArray&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

ByteArray& ByteArray::operator=(ByteArray&& other) noexcept {
  if (this != &other) {
    HeapBlockFree(data_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

ByteArray::~ByteArray() { HeapBlockFree(data_); }

// Text and ByteArray are move-only, so they get deep copies through Copy(); integers and the skin
// and font pointers are copied as they stand, still pointing into the definition.
PropertyValue CopyValue(const PropertyValue& v) {
  return std::visit(
      [](const auto& x) -> PropertyValue {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, Text> || std::is_same_v<T, ByteArray>)
          return x.Copy();
        else
          return x;
      },
      v);
}

}  // namespace velmarin::runtime
