// Reading a BMP's layout: a capture reads back, damaged headers read as nothing.
#include "runtime/plain_bmp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "picture/captured_bmp.h"

namespace velmarin::runtime {
namespace {

// Encodes a blank width x height picture as a BMP, so each test starts from a valid file whose
// header fields sit at their standard offsets.
std::vector<std::uint8_t> Capture(int width, int height) {
  const kit::Pixmap picture(width, height);
  const ByteArray bmp = picture::CapturedBmpFromPicture(picture.view(), {0, 0, width, height});
  return {bmp.begin(), bmp.end()};
}

// Overwrites four bytes at `at` with the bytes of v as they lie in memory; b must hold at least at
// + 4 bytes.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) { std::memcpy(&b[at], &v, 4); }

TEST(PlainBmp, ACaptureReadsBack) {
  const std::vector<std::uint8_t> bmp = Capture(5, 3);
  const std::optional<PlainBmp> read = ReadPlainBmp(bmp.data(), bmp.size());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 5);
  EXPECT_EQ(read->height, 3);
  EXPECT_EQ(read->bits_per_pixel, 24);
  // 54 is the 14-byte file header plus the 40-byte info header; five 24-bit pixels take 15 bytes,
  // padded to 16 so each row ends on a four-byte boundary.
  EXPECT_EQ(read->rows_offset, 54u);
  EXPECT_EQ(read->row_bytes, 16u);
}

TEST(PlainBmp, TopDownAnd32BitFilesRead) {
  std::vector<std::uint8_t> bmp = Capture(4, 2);  // 12-byte rows: 24 bytes of pixels
  // Offset 22 holds the height; a negative height marks rows stored top row first, and the reader
  // keeps the sign.
  Put32(bmp, 22, static_cast<std::uint32_t>(-2));
  EXPECT_EQ(ReadPlainBmp(bmp.data(), bmp.size())->height, -2);
  // Byte 28 is the bit count; at 32 bits four pixels fill exactly 16 bytes with no padding, and
  // the file is resized to the 54 header bytes plus two such rows.
  bmp[28] = 32;
  bmp.resize(54 + 4 * 4 * 2);
  EXPECT_EQ(ReadPlainBmp(bmp.data(), bmp.size())->row_bytes, 16u);
}

TEST(PlainBmp, DamagedOrOtherFilesReadAsNothing) {
  struct Case {
    const char* what;
    std::size_t at;
    std::uint32_t value;  // written as 4 bytes, or 2 for planes and bits
    std::size_t cut = 0;  // bytes taken off the end
  };
  // For the sizing cases, width 6 needs 18 bytes per row, padded to 20, so 60 for three rows, and
  // height 4 needs 64; both exceed the 48 pixel bytes of a 5x3 capture. The last case rewrites the
  // signature unchanged and only cuts one byte.
  const Case cases[] = {
      {"not BM", 0, 0x4D41},
      {"info header past the end", 14, 1000},
      {"info header too small", 14, 12},
      {"zero width", 18, 0},
      {"negative width", 18, 0xFFFFFFFF},
      {"zero height", 22, 0},
      {"lowest height", 22, 0x80000000},
      {"two planes", 26, 0x00180002},
      {"8 bits", 28, 8},
      {"compressed", 30, 1},
      {"rows before the header ends", 10, 40},
      {"rows past the end", 10, 1000},
      {"width too large for the rows", 18, 6},
      {"height too large for the rows", 22, 4},
      {"huge width", 18, 0x7FFFFFFF},
      {"last row cut short", 0, 0x4D42, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bmp = Capture(5, 3);
    // The signature, planes and bit count are two-byte fields, so only the low 16 bits of value
    // are written there and the neighbouring field stays intact.
    if (c.at == 26 || c.at == 28 || c.at == 0) {
      bmp[c.at] = static_cast<std::uint8_t>(c.value);
      bmp[c.at + 1] = static_cast<std::uint8_t>(c.value >> 8);
    } else {
      Put32(bmp, c.at, c.value);
    }
    bmp.resize(bmp.size() - c.cut);
    EXPECT_FALSE(ReadPlainBmp(bmp.data(), bmp.size())) << c.what;
  }
  EXPECT_FALSE(ReadPlainBmp(nullptr, 0));
  const std::vector<std::uint8_t> whole = Capture(5, 3);
  // 53 bytes is one short of the 54 header bytes.
  EXPECT_FALSE(ReadPlainBmp(whole.data(), 53)) << "shorter than its headers";
}

}  // namespace
}  // namespace velmarin::runtime
