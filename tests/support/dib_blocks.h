// CF_DIB blocks as programs put them on the clipboard, each holding a small
// asymmetric picture, for the conversion's tests natively and under Wine.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace velmarin::test {

using Bytes = std::vector<std::uint8_t>;

struct Colour {
  std::uint8_t r, g, b;
  bool operator==(const Colour&) const = default;
};

// A picture, top row first.
struct Picture {
  int width, height;
  std::vector<Colour> pixels;
  Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// 3 x 2, no two pixels alike, every channel 0 or 255 so that 5- and 6-bit
// channels hold them exactly. The odd width pads 24-bit rows.
inline const Picture kColourPicture = {3, 2, {
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255},      // red, green, blue
    {255, 255, 255}, {0, 0, 0}, {255, 255, 0},  // white, black, yellow
}};
// The same size in black and white, for 1 bit a pixel.
inline const Picture kMonoPicture = {3, 2, {
    {255, 255, 255}, {0, 0, 0}, {255, 255, 255},
    {0, 0, 0}, {0, 0, 0}, {255, 255, 255},
}};

struct DibBlock {
  std::string name;
  Bytes block;
  Picture picture;  // what the block shows
};
// Test names and messages show a block by its name, not its bytes.
inline void PrintTo(const DibBlock& b, std::ostream* os) { *os << b.name; }

inline void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

struct Masks {
  std::uint32_t red, green, blue, alpha = 0;
};

// An information header of `size` bytes (40, 52, 56, 108 or 124); the later
// headers carry the masks inside, the rest of them zero.
inline Bytes InfoHeader(std::uint32_t size, std::int32_t width, std::int32_t height, int bits,
                        std::uint32_t compression, std::uint32_t colours_used = 0, Masks masks = {}) {
  Bytes h;
  Put32(h, size);
  Put32(h, static_cast<std::uint32_t>(width));
  Put32(h, static_cast<std::uint32_t>(height));
  Put16(h, 1);
  Put16(h, static_cast<std::uint32_t>(bits));
  Put32(h, compression);
  Put32(h, 0);                  // image size: 0 is allowed when uncompressed
  Put32(h, 2835), Put32(h, 2835);  // 72 dpi, as programs write it
  Put32(h, colours_used);
  Put32(h, 0);
  if (size > 40) {
    for (std::uint32_t m : {masks.red, masks.green, masks.blue, masks.alpha}) Put32(h, m);
    h.resize(size, 0);
  }
  return h;
}

// A channel of 0..255 placed in `mask`, scaled to its width.
inline std::uint32_t Place(std::uint8_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0, width = 0;
  while (!((mask >> shift) & 1)) ++shift;
  while (shift + width < 32 && ((mask >> (shift + width)) & 1)) ++width;
  const std::uint32_t largest = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
  return static_cast<std::uint32_t>((std::uint64_t{value} * largest + 127) / 255) << shift;
}

// The picture's rows in storage order (bottom row first unless top-down),
// each padded to 4 bytes, every pixel written by `put`.
template <typename Put>
Bytes Rows(const Picture& picture, bool top_down, Put put) {
  Bytes out;
  for (int r = 0; r < picture.height; ++r) {
    const int y = top_down ? r : picture.height - 1 - r;
    for (int x = 0; x < picture.width; ++x) put(out, picture.at(x, y));
    while (out.size() % 4) out.push_back(0);
  }
  return out;
}

inline Bytes Pixels32(const Picture& picture, Masks m, bool top_down = false) {
  return Rows(picture, top_down, [&](Bytes& out, Colour c) {
    Put32(out, Place(c.r, m.red) | Place(c.g, m.green) | Place(c.b, m.blue));
  });
}
inline Bytes Pixels16(const Picture& picture, Masks m) {
  return Rows(picture, false, [&](Bytes& out, Colour c) {
    Put16(out, Place(c.r, m.red) | Place(c.g, m.green) | Place(c.b, m.blue));
  });
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
inline Bytes MaskBytes(Masks m, bool with_alpha = false) {
  Bytes out;
  Put32(out, m.red), Put32(out, m.green), Put32(out, m.blue);
  if (with_alpha) Put32(out, m.alpha);
  return out;
}

inline constexpr std::uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitFields = 3, kBiPng = 5,
                               kBiAlphaBitFields = 6;
inline constexpr Masks kBgr{0xFF0000, 0xFF00, 0xFF};

// The 32-bit bit-field block that Windows and Wine make of a bitmap put on
// the clipboard (40-byte header, masks blue-green-red, then the rows).
inline Bytes ScreenshotBlock(const Picture& picture = kColourPicture) {
  return Join({InfoHeader(40, picture.width, picture.height, 32, kBiBitFields), MaskBytes(kBgr),
               Pixels32(picture, kBgr)});
}
inline Bytes Rgb24Block(const Picture& picture) {
  return Join({InfoHeader(40, picture.width, picture.height, 24, kBiRgb),
               Rows(picture, false, [](Bytes& out, Colour c) { out.insert(out.end(), {c.b, c.g, c.r}); })});
}
inline constexpr Masks k565{0xF800, 0x07E0, 0x001F};
inline Bytes BitFields565Block(const Picture& picture) {
  return Join({InfoHeader(40, picture.width, picture.height, 16, kBiBitFields), MaskBytes(k565),
               Pixels16(picture, k565)});
}

// The colour picture as indexes into a table of its six colours.
inline Bytes ColourTable(const std::vector<Colour>& colours) {
  Bytes out;
  for (Colour c : colours) out.insert(out.end(), {c.b, c.g, c.r, 0});
  return out;
}

// Every block the conversion takes, with the picture it shows.
inline std::vector<DibBlock> AcceptedBlocks() {
  const Masks m565 = k565, m555{0x7C00, 0x03E0, 0x001F};
  const Masks rgb_order{0xFF, 0xFF00, 0xFF0000};
  const Masks v5{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  Bytes larger = ScreenshotBlock();
  larger.insert(larger.end(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  // Indexes 0..5 of the colour picture, stored bottom row first.
  const Bytes indexes = {3, 4, 5, 0, 0, 1, 2, 0};
  Bytes rle8;
  for (int y : {1, 0}) {
    for (int x = 0; x < 3; ++x) rle8.insert(rle8.end(), {1, static_cast<std::uint8_t>(y * 3 + x)});
    rle8.insert(rle8.end(), {0, static_cast<std::uint8_t>(y == 0 ? 1 : 0)});  // end of line, then of bitmap
  }
  Bytes rle8_header = InfoHeader(40, 3, 2, 8, kBiRle8, 6);
  rle8_header[20] = static_cast<std::uint8_t>(rle8.size());
  // 1 bit: white black white / black black white, bottom row first, MSB first.
  const Bytes mono = {0b00100000, 0, 0, 0, 0b10100000, 0, 0, 0};
  return {
      {"Bgr32BitFields", ScreenshotBlock(), kColourPicture},
      {"Rgb32", Join({InfoHeader(40, 3, 2, 32, kBiRgb), Pixels32(kColourPicture, kBgr)}), kColourPicture},
      {"Rgb24OddWidth", Rgb24Block(kColourPicture), kColourPicture},
      {"BitFields565", BitFields565Block(kColourPicture), kColourPicture},
      {"Rgb555", Join({InfoHeader(40, 3, 2, 16, kBiRgb), Pixels16(kColourPicture, m555)}), kColourPicture},
      {"Indexed8", Join({InfoHeader(40, 3, 2, 8, kBiRgb, 6), ColourTable(kColourPicture.pixels), indexes}), kColourPicture},
      {"Indexed1", Join({InfoHeader(40, 3, 2, 1, kBiRgb), ColourTable({{0, 0, 0}, {255, 255, 255}}), mono}),
       kMonoPicture},
      {"V5TopDown", Join({InfoHeader(124, 3, -2, 32, kBiBitFields, 0, v5), Pixels32(kColourPicture, kBgr, true)}),
       kColourPicture},
      {"LargerThanItsBitmap", larger, kColourPicture},
      {"RgbOrder32BitFields",
       Join({InfoHeader(40, 3, 2, 32, kBiBitFields), MaskBytes(rgb_order), Pixels32(kColourPicture, rgb_order)}),
       kColourPicture},
      {"AlphaBitFields32",
       Join({InfoHeader(40, 3, 2, 32, kBiAlphaBitFields), MaskBytes(v5, true), Pixels32(kColourPicture, kBgr)}),
       kColourPicture},
      {"V3Header565", Join({InfoHeader(56, 3, 2, 16, kBiBitFields, 0, m565), Pixels16(kColourPicture, m565)}),
       kColourPicture},
      {"V5MasksRepeated",
       Join({InfoHeader(124, 3, 2, 32, kBiBitFields, 0, v5), MaskBytes(v5), Pixels32(kColourPicture, kBgr)}),
       kColourPicture},
      {"Rle8", Join({rle8_header, ColourTable(kColourPicture.pixels), rle8}), kColourPicture},
  };
}

}  // namespace velmarin::test
