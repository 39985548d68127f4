// Fuzz target: any bytes as the clipboard's bitmap block. The conversion must
// never read past the block, and what it gives is a whole BMP file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "picture/clipboard_dib.h"

namespace {

std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const velmarin::runtime::PictureBytes bmp = velmarin::picture::ClipboardDibToBmp({data, size});
  if (bmp.empty()) return 0;
  const std::uint8_t* b = bmp.data();
  // "BM", its own length, a pixel offset inside it, a 40-byte information header.
  if (bmp.size() < 54 || b[0] != 'B' || b[1] != 'M' || Le32(b + 2) != bmp.size() || Le32(b + 10) > bmp.size() ||
      Le32(b + 14) != 40)
    std::abort();
  return 0;
}
