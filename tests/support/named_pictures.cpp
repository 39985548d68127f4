// Pictures named by their size and colour.
#include "support/named_pictures.h"

#include "support/picture_fakes.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace velmarin::test {

// A null name gives no bytes. Otherwise the bytes point into the name itself, without its
// terminating nul, so the name must outlive them.
runtime::AssetBytes NamedAssets(const char* name) {
  if (name == nullptr) return {};
  return {reinterpret_cast<const unsigned char*>(name), std::strlen(name)};
}

// Every call is counted, including names that fail. "104x35#FF3366CC" scans 104, 35 and 0xFF3366CC
// with 15 characters consumed, which equals its length. Trailing characters leave consumed short,
// and a zero or negative size is refused.
std::unique_ptr<kit::PictureSource> NamedPictureDecoder::Open(const std::uint8_t* bytes, std::size_t size) {
  ++decodes;
  const std::string name(reinterpret_cast<const char*>(bytes), size);
  int width = 0, height = 0;
  unsigned colour = 0;
  int consumed = 0;
  if (std::sscanf(name.c_str(), "%dx%d#%8x%n", &width, &height, &colour, &consumed) != 3 ||
      consumed != static_cast<int>(name.size()) || width <= 0 || height <= 0)
    return nullptr;
  // One frame with delay 0 and frame count 0, and no counter of frame decodes.
  std::vector<kit::Frame> frames;
  frames.push_back({kit::Pixmap(width, height), 0});
  frames.front().pixels.view().fill(colour);
  return std::make_unique<HeldFrames>(std::move(frames), 0, nullptr);
}

}  // namespace velmarin::test
