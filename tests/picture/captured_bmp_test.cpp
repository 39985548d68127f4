// The Captured BMP byte for byte: headers, row order, padding, colour bytes.
#include "picture/captured_bmp.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include "support/pixels.h"

namespace velmarin::picture {
namespace {

std::uint32_t Le32(const runtime::ByteArray& b, std::size_t at) {
  return b.data()[at] | (b.data()[at + 1] << 8) | (b.data()[at + 2] << 16) | (std::uint32_t{b.data()[at + 3]} << 24);
}
std::uint32_t Le16(const runtime::ByteArray& b, std::size_t at) { return b.data()[at] | (b.data()[at + 1] << 8); }

TEST(CapturedBmp, HeadersAndSizesFollowTheWidth) {
  struct Case {
    int width, height;
    std::size_t row, file;
  };
  const Case cases[] = {
      {552, 616, 1656, 1020150},  // the panel: no padding
      {1, 1, 4, 58},              // 3 pixel bytes and 1 padding byte
      {5, 2, 16, 86},
      {4, 3, 12, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(CapturedBmpRowBytes(c.width), c.row);
    const kit::Pixmap picture(c.width, c.height);
    const runtime::ByteArray bmp = CapturedBmpFromPicture(picture.view(), picture.view().bounds());
    ASSERT_EQ(bmp.size(), c.file);
    EXPECT_EQ(bmp.data()[0], 'B');
    EXPECT_EQ(bmp.data()[1], 'M');
    const std::uint32_t expected[][3] = {
        // offset, size, value
        {2, 4, static_cast<std::uint32_t>(c.file)},
        {6, 4, 0},
        {10, 4, 54},
        {14, 4, 40},
        {18, 4, static_cast<std::uint32_t>(c.width)},
        {22, 4, static_cast<std::uint32_t>(c.height)},
        {26, 2, 1},
        {28, 2, 24},
        {30, 4, 0},
        {34, 4, static_cast<std::uint32_t>(c.file - 54)},
        {38, 4, 0},
        {42, 4, 0},
        {46, 4, 0},
        {50, 4, 0},
    };
    for (const auto& [at, size, value] : expected)
      EXPECT_EQ(size == 4 ? Le32(bmp, at) : Le16(bmp, at), value) << "at offset " << at;
  }
}

// A 5 x 3 picture, every pixel different and with alpha that is not 255:
// catches row order, padding, channel order and an alpha byte let through.
TEST(CapturedBmp, RowsAreBottomUpBlueGreenRedAndPadded) {
  kit::Pixmap picture(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      picture.view().at(x, y) = kit::MakePixel(200, 10 * y + x, 100 + 10 * y + x, 200 + 10 * y + x);
  const runtime::ByteArray bmp = CapturedBmpFromPicture(picture.view(), {0, 0, 5, 3});
  ASSERT_EQ(bmp.size(), 54u + 16 * 3);
  std::vector<std::uint8_t> expected;
  for (int y = 2; y >= 0; --y) {
    for (int x = 0; x < 5; ++x) {
      const int n = 10 * y + x;
      expected.insert(expected.end(), {static_cast<std::uint8_t>(200 + n), static_cast<std::uint8_t>(100 + n),
                                       static_cast<std::uint8_t>(n)});
    }
    expected.push_back(0);
  }
  EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + 54, bmp.end()), expected);
}

// Every width up to a few times the four-pixel step, seeded random pixels,
// against a pixel-by-pixel reading, with the area at an offset.
TEST(CapturedBmp, EveryWidthMatchesThePixelsOfItsArea) {
  const kit::Pixmap picture = test::RandomPixmap(40, 9, 7);
  for (int width = 1; width <= 13; ++width) {
    const kit::Rect area{3, 2, width, 6};
    const runtime::ByteArray bmp = CapturedBmpFromPicture(picture.view(), area);
    ASSERT_EQ(bmp.size(), 54 + CapturedBmpRowBytes(width) * 6);
    for (int y = 0; y < area.h; ++y) {
      const std::uint8_t* row = bmp.data() + 54 + (area.h - 1 - y) * CapturedBmpRowBytes(width);
      for (int x = 0; x < width; ++x) {
        const kit::Pixel p = picture.view().at(area.x + x, area.y + y);
        ASSERT_EQ(row[3 * x], kit::PixelB(p)) << width << " " << x << "," << y;
        ASSERT_EQ(row[3 * x + 1], kit::PixelG(p));
        ASSERT_EQ(row[3 * x + 2], kit::PixelR(p));
      }
      for (std::size_t pad = 3 * width; pad < CapturedBmpRowBytes(width); ++pad) ASSERT_EQ(row[pad], 0);
    }
  }
}

TEST(CapturedBmp, AreaBeyondThePictureComesOutBlack) {
  kit::Pixmap picture(4, 4);
  picture.view().fill(kit::MakePixel(255, 1, 2, 3));
  // One column and one row inside, at the picture's bottom-right corner.
  const runtime::ByteArray bmp = CapturedBmpFromPicture(picture.view(), {3, 3, 2, 2});
  ASSERT_EQ(bmp.size(), 54u + 8 * 2);
  const std::vector<std::uint8_t> rows(bmp.begin() + 54, bmp.end());
  // Bottom row of the area (outside) first, then the top row: the corner pixel and black.
  EXPECT_EQ(rows, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 3, 2, 1, 0, 0, 0, 0, 0}));
  const runtime::ByteArray outside = CapturedBmpFromPicture(picture.view(), {10, 10, 1, 1});
  EXPECT_EQ(std::vector<std::uint8_t>(outside.begin() + 54, outside.end()), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(CapturedBmp, NoPictureForSizesThatDoNotFit) {
  const kit::Pixmap picture(4, 4);
  for (const kit::Rect area : {kit::Rect{0, 0, 0, 4}, kit::Rect{0, 0, 4, -1}, kit::Rect{0, 0, 40000, 1},
                               kit::Rect{0, 0, 10000, 10000}})
    EXPECT_TRUE(CapturedBmpFromPicture(picture.view(), area).empty()) << area.w << " x " << area.h;
}

TEST(CaptureSide, ArgumentsGiveTheWindowsOwnSizeAPercentageOrPixels) {
  struct Case {
    int own;
    std::int32_t argument;
    int side;
  };
  const Case cases[] = {
      {552, 0, 552},          // the window's own
      {552, -50, 276},        // half
      {553, -50, 277},        // 276.5 rounds up
      {552, -5, 55},          // below 10 percent counts as 10: 55.2
      {552, -1, 55},
      {552, -10, 55},
      {552, -100, 552},
      {552, -200, 1104},
      {552, 300, 300},        // pixels
      {552, 1, 1},
      {0, 0, 0},              // nothing to grab
      {552, INT_MIN, 0},      // out of range
  };
  for (const Case& c : cases) EXPECT_EQ(CaptureSide(c.own, c.argument), c.side) << c.own << ", " << c.argument;
}

}  // namespace
}  // namespace velmarin::picture
