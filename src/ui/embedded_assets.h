// The built-in pictures, compiled into the program from assets/pictures.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velmarin::ui {

struct ByteView {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  bool empty() const { return size == 0; }
};

// The bytes of assets/pictures/<name>, or an empty view when there is no such file.
ByteView EmbeddedAsset(const char* name);

}  // namespace velmarin::ui
