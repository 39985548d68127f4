// The built-in pictures as the program relies on them: every file of
// assets/pictures is one we expect, in its format, size and pixel layout, and
// the application icon has its five 32-bit sizes. Headers are read by hand;
// only the panel background is decoded, to see that it is one flat colour.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace velmarin {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t Be32(const Bytes& b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}
unsigned Be16(const Bytes& b, std::size_t at) { return unsigned{b[at]} << 8 | b[at + 1]; }
unsigned Le16(const Bytes& b, std::size_t at) { return unsigned{b[at]} | unsigned{b[at + 1]} << 8; }
std::uint32_t Le32(const Bytes& b, std::size_t at) { return Le16(b, at) | std::uint32_t{Le16(b, at + 2)} << 16; }

enum class Format { kPng, kGif, kJpeg, kIco };

// What a file must be. For a PNG: its colour type (2 RGB, 6 RGBA) at 8 bits;
// a flat colour, when given, must fill every pixel.
struct Fact {
  const char* path;  // within the assets folder
  Format format;
  unsigned width;
  unsigned height;
  int colour_type = 0;
  const unsigned char* flat_rgb = nullptr;
};

struct Png {
  unsigned width = 0, height = 0;
  int depth = 0, colour_type = -1;
  Bytes idat;
};

// Walks the chunks, checking each one's CRC; false on any damage.
bool ParsePng(const Bytes& b, Png& png) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 8 || std::memcmp(b.data(), kSignature, 8) != 0) return false;
  for (std::size_t at = 8; at + 12 <= b.size();) {
    std::uint32_t length = Be32(b, at);
    if (length > b.size() - at - 12) return false;
    const unsigned char* type = &b[at + 4];
    if (crc32(0, type, length + 4) != Be32(b, at + 8 + length)) return false;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      png.width = Be32(b, at + 8);
      png.height = Be32(b, at + 12);
      png.depth = b[at + 16];
      png.colour_type = b[at + 17];
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      png.idat.insert(png.idat.end(), type + 4, type + 4 + length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      return true;
    }
    at += 12 + length;
  }
  return false;
}

// True when every pixel of an 8-bit RGB PNG is rgb. Each row is a filter byte
// and the row's bytes; a flat picture's rows may use any filter, so the rows
// are unfiltered before they are compared.
bool IsFlat(const Png& png, const unsigned char rgb[3]) {
  const std::size_t stride = std::size_t{png.width} * 3;
  Bytes raw((stride + 1) * png.height);
  uLongf size = raw.size();
  if (uncompress(raw.data(), &size, png.idat.data(), png.idat.size()) != Z_OK || size != raw.size()) return false;
  Bytes previous(stride, 0), row(stride);
  for (unsigned y = 0; y < png.height; ++y) {
    const unsigned char* in = &raw[y * (stride + 1)];
    for (std::size_t i = 0; i < stride; ++i) {
      int a = i >= 3 ? row[i - 3] : 0, up = previous[i], c = i >= 3 ? previous[i - 3] : 0;
      int p = a + up - c, pa = std::abs(p - a), pb = std::abs(p - up), pc = std::abs(p - c);
      int predict[5] = {0, a, up, (a + up) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? up : c};
      if (in[0] > 4) return false;
      row[i] = static_cast<unsigned char>(in[1 + i] + predict[in[0]]);
      if (row[i] != rgb[i % 3]) return false;
    }
    previous.swap(row);
  }
  return true;
}

struct Gif {
  unsigned width = 0, height = 0;
  int frames = 0;
  std::set<unsigned> delays;
  int loops = -1;
};

// Walks the blocks of a GIF89a; false when the structure is broken.
bool ParseGif(const Bytes& b, Gif& gif) {
  if (b.size() < 13 || std::memcmp(b.data(), "GIF89a", 6) != 0) return false;
  gif.width = Le16(b, 6);
  gif.height = Le16(b, 8);
  std::size_t at = 13;
  if (b[10] & 0x80) at += 3u << ((b[10] & 7) + 1);
  auto skip_sub_blocks = [&b](std::size_t& at) {
    while (at < b.size() && b[at] != 0) at += 1 + b[at];
    ++at;
  };
  while (at < b.size()) {
    switch (b[at]) {
      case 0x3B:
        return true;
      case 0x21:
        if (at + 2 >= b.size()) return false;
        if (b[at + 1] == 0xF9 && at + 8 <= b.size()) gif.delays.insert(Le16(b, at + 4));
        if (b[at + 1] == 0xFF && at + 19 <= b.size() && std::memcmp(&b[at + 3], "NETSCAPE2.0", 11) == 0)
          gif.loops = static_cast<int>(Le16(b, at + 16));
        at += 2;
        skip_sub_blocks(at);
        break;
      case 0x2C: {
        if (at + 10 > b.size()) return false;
        unsigned flags = b[at + 9];
        at += 10;
        if (flags & 0x80) at += 3u << ((flags & 7) + 1);
        at += 1;  // LZW minimum code size
        skip_sub_blocks(at);
        ++gif.frames;
        break;
      }
      default:
        return false;
    }
  }
  return false;
}

// The size and component count of a baseline JPEG's SOF0; false when there is none.
bool ParseJpeg(const Bytes& b, unsigned& width, unsigned& height, int& components) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  for (std::size_t at = 2; at + 4 <= b.size();) {
    if (b[at] != 0xFF) return false;
    unsigned marker = b[at + 1];
    if (marker == 0xC0 && at + 10 <= b.size()) {
      height = Be16(b, at + 5);
      width = Be16(b, at + 7);
      components = b[at + 9];
      return true;
    }
    if (marker == 0xDA || (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC))
      return false;  // image data or another kind of frame before any SOF0
    at += 2 + Be16(b, at + 2);
  }
  return false;
}

// The sizes of an icon's entries whose image data is 32 bits per pixel,
// whether stored as a BMP or as a PNG.
std::multiset<unsigned> IcoSizesAt32Bits(const Bytes& b) {
  std::multiset<unsigned> sizes;
  if (b.size() < 6 || Le16(b, 0) != 0 || Le16(b, 2) != 1) return sizes;
  for (unsigned i = 0; i < Le16(b, 4); ++i) {
    std::size_t entry = 6 + 16 * i;
    if (entry + 16 > b.size()) return {};
    unsigned w = b[entry] ? b[entry] : 256, h = b[entry + 1] ? b[entry + 1] : 256;
    std::uint32_t offset = Le32(b, entry + 12);
    if (w != h || Le16(b, entry + 6) != 32 || offset + 40 > b.size()) continue;
    Png png;
    Bytes data(b.begin() + offset, b.begin() + offset + Le32(b, entry + 8));
    bool png_ok = ParsePng(data, png) && png.width == w && png.colour_type == 6 && png.depth == 8;
    bool bmp_ok = Le32(b, offset) == 40 && Le32(b, offset + 4) == w && Le32(b, offset + 8) == 2 * h &&
                  Le16(b, offset + 14) == 32;
    if (png_ok || bmp_ok) sizes.insert(w);
  }
  return sizes;
}

const std::string kAssets = VELMARIN_ASSET_DIR;
const unsigned char kBrandBlue[3] = {97, 142, 255};

const Fact kFacts[] = {
    {"pictures/panel_background.png", Format::kPng, 2000, 2000, 2, kBrandBlue},
    {"pictures/hand.png", Format::kPng, 582, 328, 6},
    {"pictures/thumb.png", Format::kPng, 582, 328, 6},
    {"pictures/glow_frame.png", Format::kPng, 287, 416, 6},
    {"pictures/light_streak.png", Format::kPng, 470, 119, 6},
    {"pictures/default_photo.png", Format::kPng, 458, 677, 2},
    {"pictures/logo.gif", Format::kGif, 400, 200},
    {"pictures/card_skin.png", Format::kPng, 32, 33, 6},
    {"pictures/button_normal.png", Format::kPng, 104, 35, 6},
    {"pictures/button_hover.png", Format::kPng, 104, 35, 6},
    {"pictures/button_pressed.png", Format::kPng, 104, 35, 6},
    {"pictures/button_disabled.png", Format::kPng, 104, 35, 6},
    {"pictures/slider_track.png", Format::kPng, 69, 24, 6},
    {"pictures/slider_thumb_normal.png", Format::kPng, 11, 22, 6},
    {"pictures/slider_thumb_hover.png", Format::kPng, 11, 22, 6},
    {"pictures/slider_thumb_pressed.png", Format::kPng, 11, 22, 2},
    {"pictures/edit_menu_highlight_1.png", Format::kPng, 262, 34, 6},
    {"pictures/edit_menu_highlight_2.png", Format::kPng, 262, 34, 6},
    {"pictures/edit_menu_mark.png", Format::kPng, 18, 18, 6},
    {"pictures/edit_menu_arrow.png", Format::kPng, 9, 10, 6},
    {"pictures/edit_vscroll_thumb.png", Format::kPng, 13, 59, 6},
    {"pictures/edit_hscroll_thumb.png", Format::kPng, 59, 13, 6},
    {"pictures/edit_arrow_up_normal.png", Format::kPng, 10, 9, 6},
    {"pictures/edit_arrow_up_hover.png", Format::kPng, 10, 9, 6},
    {"pictures/edit_arrow_up_pressed.png", Format::kPng, 10, 9, 6},
    {"pictures/edit_arrow_down_normal.png", Format::kPng, 10, 9, 6},
    {"pictures/edit_arrow_down_hover.png", Format::kPng, 10, 9, 6},
    {"pictures/edit_arrow_down_pressed.png", Format::kPng, 10, 9, 6},
    {"pictures/edit_arrow_left_normal.png", Format::kPng, 9, 10, 6},
    {"pictures/edit_arrow_left_hover.png", Format::kPng, 9, 10, 6},
    {"pictures/edit_arrow_left_pressed.png", Format::kPng, 9, 10, 6},
    {"pictures/edit_arrow_right_normal.png", Format::kPng, 9, 10, 6},
    {"pictures/edit_arrow_right_hover.png", Format::kPng, 9, 10, 6},
    {"pictures/edit_arrow_right_pressed.png", Format::kPng, 9, 10, 6},
    {"pictures/window_skin.png", Format::kPng, 451, 110, 2},
    {"pictures/caption_minimise_white.png", Format::kPng, 21, 15, 6},
    {"pictures/caption_minimise_light.png", Format::kPng, 21, 15, 6},
    {"pictures/caption_minimise_dark.png", Format::kPng, 21, 15, 6},
    {"pictures/caption_close_white.png", Format::kPng, 21, 15, 6},
    {"pictures/caption_close_light.png", Format::kPng, 21, 15, 6},
    {"pictures/caption_close_dark.png", Format::kPng, 21, 15, 6},
    {"pictures/window_icon.jpg", Format::kJpeg, 100, 100},
    {"icon/velmarin.ico", Format::kIco, 0, 0},
};

TEST(Assets, EveryFileIsWhatTheProgramExpects) {
  std::set<std::string> expected;
  for (const Fact& fact : kFacts) {
    SCOPED_TRACE(fact.path);
    expected.insert(fact.path);
    const Bytes bytes = ReadFile(kAssets + "/" + fact.path);
    ASSERT_FALSE(bytes.empty());
    switch (fact.format) {
      case Format::kPng: {
        Png png;
        ASSERT_TRUE(ParsePng(bytes, png));
        EXPECT_EQ(png.width, fact.width);
        EXPECT_EQ(png.height, fact.height);
        EXPECT_EQ(png.depth, 8);
        EXPECT_EQ(png.colour_type, fact.colour_type);
        if (fact.flat_rgb) {
          EXPECT_TRUE(IsFlat(png, fact.flat_rgb));
        }
        break;
      }
      case Format::kGif: {
        Gif gif;
        ASSERT_TRUE(ParseGif(bytes, gif));
        EXPECT_EQ(gif.width, fact.width);
        EXPECT_EQ(gif.height, fact.height);
        EXPECT_EQ(gif.frames, 60);
        EXPECT_EQ(gif.delays, std::set<unsigned>{3});
        EXPECT_EQ(gif.loops, 0);
        break;
      }
      case Format::kJpeg: {
        unsigned width = 0, height = 0;
        int components = 0;
        ASSERT_TRUE(ParseJpeg(bytes, width, height, components));
        EXPECT_EQ(width, fact.width);
        EXPECT_EQ(height, fact.height);
        EXPECT_EQ(components, 3);
        break;
      }
      case Format::kIco:
        EXPECT_EQ(IcoSizesAt32Bits(bytes), (std::multiset<unsigned>{16, 24, 32, 48, 64}));
        break;
    }
  }
  // The program embeds every file of the folder: a stray one would ship too.
  for (const auto& entry : std::filesystem::directory_iterator(kAssets + "/pictures"))
    EXPECT_TRUE(expected.count("pictures/" + entry.path().filename().string())) << "unexpected " << entry.path();
}

}  // namespace
}  // namespace velmarin
