// The values that handlers and controls exchange: owned texts and byte arrays
// on the process heap, and the variant that carries a property value.
//
// A Text is a NUL-terminated string in code page 936; an empty text is no
// string at all (null). A ByteArray is a block of bytes with its length; an
// empty one has length 0 and no block. Both are move-only owners.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

namespace velmarin::runtime {

class Text {
 public:
  Text() = default;
  // A copy of the bytes; an empty view gives the empty text.
  explicit Text(std::string_view bytes);
  Text(Text&& other) noexcept;
  Text& operator=(Text&& other) noexcept;
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  ~Text();

  Text Copy() const { return Text(view()); }
  bool empty() const { return chars_ == nullptr; }
  // The string, or null for the empty text.
  const char* c_str() const { return chars_; }
  std::string_view view() const { return chars_ ? std::string_view(chars_, size_) : std::string_view(); }
  std::size_t size() const { return size_; }

 private:
  char* chars_ = nullptr;
  std::size_t size_ = 0;
};

class ByteArray {
 public:
  ByteArray() = default;
  // A copy of `size` bytes from `data`; size 0 gives the empty array.
  ByteArray(const void* data, std::size_t size);
  // `size` zero bytes.
  explicit ByteArray(std::size_t size);
  // `size` bytes for the caller to fill, left as the heap gives them: for a
  // block that is written whole at once, which zeroing first would touch twice.
  static ByteArray ForFilling(std::size_t size);
  // The same, but the empty array when memory for them cannot be had (no
  // fatal error): for a size that comes from outside, such as a file's.
  static ByteArray TryForFilling(std::size_t size);
  ByteArray(ByteArray&& other) noexcept;
  ByteArray& operator=(ByteArray&& other) noexcept;
  ByteArray(const ByteArray&) = delete;
  ByteArray& operator=(const ByteArray&) = delete;
  ~ByteArray();

  ByteArray Copy() const { return ByteArray(data_, size_); }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  const std::uint8_t* data() const { return data_; }
  std::uint8_t* data() { return data_; }
  const std::uint8_t* begin() const { return data_; }
  const std::uint8_t* end() const { return data_ + size_; }
  // Keeps the first `size` bytes, when there are more (a read that came up short).
  void Shorten(std::size_t size);

 private:
  // The array over `block` of `size` bytes; the empty array for no block.
  static ByteArray Adopt(void* block, std::size_t size);

  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

// A picture file, whole, as it would lie on disk.
using PictureBytes = ByteArray;

struct SkinDef;
struct FontDef;

// One property value. Integer, yes/no (1 or 0), choice and colour properties
// are int32_t; skins and fonts are constants of the window definition.
using PropertyValue =
    std::variant<std::monostate, std::int32_t, Text, ByteArray, const SkinDef*, const FontDef*>;

inline std::int32_t AsInt(const PropertyValue& v) {
  const auto* i = std::get_if<std::int32_t>(&v);
  return i ? *i : 0;
}
inline std::string_view AsText(const PropertyValue& v) {
  const auto* t = std::get_if<Text>(&v);
  return t ? t->view() : std::string_view();
}
PropertyValue CopyValue(const PropertyValue& v);

}  // namespace velmarin::runtime
