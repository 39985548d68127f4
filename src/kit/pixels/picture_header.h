// The size a picture file declares in its header, read before any decoder
// allocates for it, so that a file claiming an absurd size is refused
// without the decoder trying to hold it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace velmarin::kit {

struct PictureSize {
  long long width = 0;
  long long height = 0;
  bool operator==(const PictureSize&) const = default;
};

// The width and height that PNG, GIF (its logical screen), BMP and JPEG
// bytes declare; nothing for other formats or for a header cut short. The
// values are as declared (a BMP's height as a count of rows, without sign).
std::optional<PictureSize> DeclaredPictureSize(const std::uint8_t* bytes, std::size_t size);

// The largest picture the program decodes: a side up to 32,768 pixels and
// 64 million pixels in all, 256 MB once decoded. A 2 GB 32-bit process holds
// the decoder's copy and ours of that size side by side; phone photos and
// screenshots are far below it.
inline constexpr long long kMaxPictureSide = 32768;
inline constexpr long long kMaxPicturePixels = 1ll << 26;
bool PictureSizeFits(const PictureSize& size);

}  // namespace velmarin::kit
