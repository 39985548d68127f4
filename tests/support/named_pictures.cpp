// Pictures named by their size and colour.
#include "support/named_pictures.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace velmarin::test {

runtime::AssetBytes NamedAssets(const char* name) {
  if (name == nullptr) return {};
  return {reinterpret_cast<const unsigned char*>(name), std::strlen(name)};
}

std::unique_ptr<kit::DecodedPicture> NamedPictureDecoder::Decode(const std::uint8_t* bytes, std::size_t size) {
  ++decodes;
  const std::string name(reinterpret_cast<const char*>(bytes), size);
  int width = 0, height = 0;
  unsigned colour = 0;
  int consumed = 0;
  if (std::sscanf(name.c_str(), "%dx%d#%8x%n", &width, &height, &colour, &consumed) != 3 ||
      consumed != static_cast<int>(name.size()) || width <= 0 || height <= 0)
    return nullptr;
  auto picture = std::make_unique<kit::DecodedPicture>();
  kit::Frame frame{kit::Pixmap(width, height), 0};
  frame.pixels.view().fill(colour);
  picture->frames.push_back(std::move(frame));
  return picture;
}

}  // namespace velmarin::test
