// Putting things on the clipboard the way other programs do, for the tests
// of the clipboard import.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmarin::test {

// Empties the clipboard and puts `block` on it as `format` (CF_DIB, say);
// false when the clipboard could not be had.
bool PutOnClipboard(UINT format, const std::vector<std::uint8_t>& block);
// Text only (CF_TEXT).
bool PutTextOnClipboard(std::string_view text);
// A bitmap (CF_BITMAP) of `width` x `height` whose pixels `pixel(x, y)`
// gives as 0x00RRGGBB, top row first: what a screenshot tool puts there.
template <typename Pixel>
bool PutBitmapOnClipboard(int width, int height, Pixel pixel);
bool PutBitmapOnClipboard(int width, int height, const std::vector<std::uint32_t>& top_down_rgb);

template <typename Pixel>
bool PutBitmapOnClipboard(int width, int height, Pixel pixel) {
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rgb[static_cast<std::size_t>(y) * width + x] = pixel(x, y);
  return PutBitmapOnClipboard(width, height, rgb);
}

}  // namespace velmarin::test
