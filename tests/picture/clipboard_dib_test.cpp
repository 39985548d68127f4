// The clipboard's bitmap block rebuilt as a BMP file: the byte operations,
// the one block that keeps its old bytes exactly, a table of real blocks
// read back pixel by pixel, and the blocks that are refused.
#include "picture/clipboard_dib.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "picture/byte_ops.h"
#include "support/dib_blocks.h"

namespace velmarin::picture {
namespace {

using test::Bytes;
using test::Colour;

// Copies a converter result into a plain byte vector so whole outputs compare with EXPECT_EQ; the
// second overload only wraps the vector's storage, so the vector must outlive the view.
Bytes Of(const runtime::ByteArray& a) { return Bytes(a.begin(), a.end()); }
ByteView Of(const Bytes& b) { return {b.data(), b.size()}; }
// Reads a little-endian 32-bit value at an offset; the caller keeps at + 3 inside the vector.
std::uint32_t Le32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Counts of zero or below give empty pieces, and lengths past the end are clamped: the tail of 9
// from five bytes is all 5. TailBytes points into its source, so five.data() + 3 is where its last
// two bytes start.
TEST(ByteOps, PiecesViewsAndJoin) {
  // -12 as 32 bits is 0xFFFFFFF4, which comes out lowest byte first.
  EXPECT_EQ(Of(UInt32ToBytes(static_cast<std::uint32_t>(-12))), (Bytes{0xF4, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Of(TextBytes("BM")), (Bytes{'B', 'M'}));
  EXPECT_TRUE(ZeroFilledBytes(0).empty());
  EXPECT_TRUE(ZeroFilledBytes(-3).empty());
  EXPECT_EQ(Of(ZeroFilledBytes(3)), Bytes(3, 0));
  const Bytes five = {1, 2, 3, 4, 5};
  EXPECT_EQ(Bytes(HeadBytes(Of(five), 2).begin(), HeadBytes(Of(five), 2).end()), (Bytes{1, 2}));
  EXPECT_EQ(TailBytes(Of(five), 9).size(), 5u);
  EXPECT_EQ(TailBytes(Of(five), 2).data(), five.data() + 3);  // a view, not a copy
  EXPECT_TRUE(HeadBytes(Of(five), -1).empty());
  EXPECT_TRUE(TailBytes(Of(five), 0).empty());
  EXPECT_EQ(Of(JoinBytes({TextBytes("BM"), ZeroFilledBytes(0), TailBytes(Of(five), 2)})), (Bytes{'B', 'M', 4, 5}));
  EXPECT_TRUE(JoinBytes({ZeroFilledBytes(0), ByteView()}).empty());
}

// The earlier rule, which read every block as 52 bytes of header and masks.
Bytes EarlierRule(const Bytes& block) {
  // Builds a 14-byte file header and a 40-byte info header from the block's first 16 bytes, with
  // compression forced to 0 and the 12 mask bytes at 40 to 51 dropped. For a 100-byte block the
  // file is 14 + 40 + 48 = 102 bytes, which is n + 2. The block must hold at least 52 bytes.
  const std::uint32_t n = static_cast<std::uint32_t>(block.size());
  Bytes out = {'B', 'M'};
  test::Put32(out, n + 2);
  test::Put32(out, 0);
  test::Put32(out, 54);
  out.insert(out.end(), block.begin(), block.begin() + 16);
  test::Put32(out, 0);
  test::Put32(out, n - 52);
  out.resize(out.size() + 16, 0);
  out.insert(out.end(), block.begin() + 52, block.end());
  return out;
}

TEST(ClipboardDibToBmp, TheBlueGreenRedBitFieldBlockKeepsItsEarlierBytes) {
  // Trailing 0xAB bytes past the bitmap are carried through, so the output stays exactly two bytes
  // longer than the block.
  for (const std::size_t extra : {0, 5, 16}) {
    Bytes block = test::ScreenshotBlock();
    block.resize(block.size() + extra, 0xAB);
    const Bytes bmp = Of(ClipboardDibToBmp(Of(block)));
    EXPECT_EQ(bmp, EarlierRule(block)) << extra << " bytes past the bitmap";
    EXPECT_EQ(bmp.size(), block.size() + 2);
  }
}

// The picture in an uncompressed BMP file, top row first, read the way the
// BMP format defines it (colour table, bit order, row padding, row order).
std::vector<Colour> ReadBmp(const Bytes& bmp) {
  std::vector<Colour> picture;
  const std::uint32_t offset = Le32(bmp, 10);
  const auto width = static_cast<std::int32_t>(Le32(bmp, 18));
  const auto height = static_cast<std::int32_t>(Le32(bmp, 22));
  const int bits = bmp[28] | bmp[29] << 8;
  // Each row is padded to whole 32-bit words: 3 pixels at 1 bit take (3 + 31) / 32 * 4 = 4 bytes,
  // and at 24 bits (72 + 31) / 32 * 4 = 12.
  const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  const int rows = height < 0 ? -height : height;
  for (int y = 0; y < rows; ++y) {
    // A negative height stores rows top-down, so row y lies at y; otherwise the file starts with
    // the bottom row.
    const std::size_t row = offset + stride * static_cast<std::size_t>(height < 0 ? y : rows - 1 - y);
    for (int x = 0; x < width; ++x) {
      const auto table = [&](unsigned index) {
        // The colour table is read right after the 54 header bytes, as 4-byte entries in blue,
        // green, red order.
        const std::size_t at = 54 + 4 * index;
        return Colour{bmp[at + 2], bmp[at + 1], bmp[at]};
      };
      switch (bits) {
        // At 1 bit, the most significant bit of each byte is the leftmost pixel.
        case 1: picture.push_back(table((bmp[row + x / 8] >> (7 - x % 8)) & 1)); break;
        case 8: picture.push_back(table(bmp[row + x])); break;
        case 16: {
          const unsigned p = bmp[row + 2 * x] | bmp[row + 2 * x + 1] << 8;
          // Each 5-bit channel is scaled to 0..255: 31 gives 255 and 16 gives 4080 / 31 = 131.
          const auto five = [](unsigned v) { return static_cast<std::uint8_t>(v * 255 / 31); };
          picture.push_back({five(p >> 10 & 31), five(p >> 5 & 31), five(p & 31)});
          break;
        }
        default: {
          // Covers 24 and 32 bits, stepping bits / 8 bytes per pixel, with blue first.
          const std::size_t at = row + static_cast<std::size_t>(x) * (bits / 8);
          picture.push_back({bmp[at + 2], bmp[at + 1], bmp[at]});
        }
      }
    }
  }
  return picture;
}

class AcceptedBlock : public ::testing::TestWithParam<test::DibBlock> {};

TEST_P(AcceptedBlock, BecomesABmpFileOfTheSamePicture) {
  const test::DibBlock& c = GetParam();
  const Bytes bmp = Of(ClipboardDibToBmp(Of(c.block)));
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(Le32(bmp, 2), bmp.size());
  EXPECT_EQ(Le32(bmp, 14), 40u);
  EXPECT_EQ(Le32(bmp, 18), 3u);
  // The height's sign is copied, so a top-down block stays top-down.
  EXPECT_EQ(Le32(bmp, 22), Le32(c.block, 8)) << "the height keeps its sign";
  EXPECT_EQ(Le32(bmp, 34), bmp.size() - Le32(bmp, 10)) << "the image size counts the bytes after the offset";
  const std::uint32_t compression = Le32(bmp, 30);
  // A data offset of 54 + 1024 means a full 256-entry table of 4 bytes each comes before the
  // stored runs.
  if (compression == 1) {  // run-length data is handed on as stored; the Wine test decodes it
    EXPECT_EQ(Le32(bmp, 10), 54u + 1024u);
    return;
  }
  // Every block other than run-length data, bit-field blocks included, must come out uncompressed.
  EXPECT_EQ(compression, 0u);
  EXPECT_EQ(ReadBmp(bmp), c.picture.pixels);
}

// Test names come from each entry's name, so those names must be distinct valid identifiers.
INSTANTIATE_TEST_SUITE_P(RealBlocks, AcceptedBlock, ::testing::ValuesIn(test::AcceptedBlocks()),
                         [](const auto& info) { return info.param.name; });

struct Refused {
  const char* why;
  Bytes block;
};

// Takes the block by value and writes a little-endian 32-bit field; Patched16 writes 16 bits.
Bytes Patched(Bytes block, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) block[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  return block;
}
Bytes Patched16(Bytes block, std::size_t at, std::uint32_t value) {
  block[at] = static_cast<std::uint8_t>(value);
  block[at + 1] = static_cast<std::uint8_t>(value >> 8);
  return block;
}

TEST(ClipboardDibToBmp, RefusesBlocksThatAreCutShortOrOutOfReason) {
  const Bytes good = test::ScreenshotBlock();
  const auto first = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + n); };
  // Relies on the table's order: entry 2 serves as the 24-bit block and the last entry as
  // run-length data.
  const Bytes rgb24 = test::AcceptedBlocks()[2].block;
  const Bytes rle8 = test::AcceptedBlocks().back().block;
  // Patched offsets follow the 40-byte info header: 0 is the header size, 4 width, 8 height, 12
  // planes, 14 bit count, 16 compression, 20 image size, 32 colours used, and 40 onward the masks.
  const Refused cases[] = {
      {"no bytes", {}},
      {"1 byte", first(1)},
      {"15 bytes", first(15)},
      {"the header alone", first(40)},
      {"51 bytes: the masks cut short", first(51)},
      {"the last row cut short", first(good.size() - 1)},
      {"100,000 rows in a small block", Patched(good, 8, 100000)},
      {"100,000 rows, top-down", Patched(good, 8, static_cast<std::uint32_t>(-100000))},
      {"the most negative height", Patched(good, 8, 0x80000000u)},
      {"width 0", Patched(good, 4, 0)},
      {"negative width", Patched(good, 4, static_cast<std::uint32_t>(-3))},
      {"height 0", Patched(good, 8, 0)},
      {"an absurd width", Patched(good, 4, 0x7FFFFFFF)},
      {"bit count 7", Patched16(good, 14, 7)},
      {"bit count 0", Patched16(good, 14, 0)},
      {"two planes", Patched16(good, 12, 2)},
      {"the old 12-byte core header", Patched(good, 0, 12)},
      {"a header size past the block", Patched(good, 0, 124)},
      {"embedded PNG data", Patched(good, 16, test::kBiPng)},
      {"bit fields at 24 bits", Patched(Patched16(good, 14, 24), 8, 1)},
      {"overlapping masks", Patched(good, 40, 0x00FFFF00)},
      {"a mask of two runs", Patched(good, 40, 0x00F0F000)},
      {"an empty mask", Patched(good, 44, 0)},
      {"a mask past a 16-bit pixel", Patched16(Patched(good, 40, 0x10000), 14, 16)},
      {"more colours than 8 bits index", Patched(test::AcceptedBlocks()[5].block, 32, 257)},
      {"a colour table past the block", Patched(rgb24, 32, 0x40000000)},
      {"run-length data stored top-down", Patched(rle8, 8, static_cast<std::uint32_t>(-2))},
      {"run-length data longer than the block", Patched(rle8, 20, 100000)},
      {"run-length data of no length", Patched(rle8, 20, 0)},
      {"run-length 8 at 4 bits", Patched16(rle8, 14, 4)},
  };
  // A refused block must give empty output, never a partial file.
  for (const Refused& c : cases) EXPECT_TRUE(ClipboardDibToBmp(Of(c.block)).empty()) << c.why;
}

}  // namespace
}  // namespace velmarin::picture
