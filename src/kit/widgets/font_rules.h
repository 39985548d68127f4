// How a font block's numbers become what text is drawn with.
#pragma once

#include <algorithm>
#include <cstdint>

namespace velmarin::kit {

// A size below one pixel means the kit's usual 12.
constexpr int FontPixelSize(int size) { return size < 1 ? 12 : size; }

// Text never draws fully opaque: 255 (and anything above) draws as 254.
constexpr unsigned TextAlpha(int alpha) { return static_cast<unsigned>(std::clamp(alpha, 0, 254)); }

// Rendering codes 0..5 are GDI+ text rendering hints; 6 and up draw an effect.
constexpr int kFirstEffectRendering = 6;
constexpr bool DrawsEffect(int rendering) { return rendering >= kFirstEffectRendering; }

// A colour property (0x00BBGGRR, red in the low byte) as straight 0xAARRGGBB.
constexpr std::uint32_t ArgbFromColour(std::uint32_t bgr, unsigned alpha) {
  return (std::uint32_t{alpha & 0xFF} << 24) | ((bgr & 0xFF) << 16) | (bgr & 0xFF00) |
         ((bgr >> 16) & 0xFF);
}

}  // namespace velmarin::kit
