// Clipboard bitmaps under Windows: every block the conversion takes decodes,
// through the photo box's own decoder, to exactly its picture; the block is
// read back from the clipboard as other programs leave it there.
#include "picture/clipboard_dib.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "kit/platform/gdiplus_decoder_win.h"
#include "picture/clipboard_read.h"
#include "support/clipboard_fill_win.h"
#include "support/dib_blocks.h"

namespace velmarin::picture {
namespace {

using test::Bytes;

class DecodedBlock : public ::testing::TestWithParam<test::DibBlock> {};

TEST_P(DecodedBlock, ShowsExactlyItsPicture) {
  const test::DibBlock& c = GetParam();
  const runtime::PictureBytes bmp = ClipboardDibToBmp({c.block.data(), c.block.size()});
  ASSERT_FALSE(bmp.empty());
  kit::GdiplusDecoder decoder;
  const auto decoded = decoder.Decode(bmp.data(), bmp.size());
  ASSERT_TRUE(decoded);
  const kit::Pixmap& pixels = decoded->frames[0].pixels;
  ASSERT_EQ(pixels.width(), c.picture.width);
  ASSERT_EQ(pixels.height(), c.picture.height);
  for (int y = 0; y < c.picture.height; ++y)
    for (int x = 0; x < c.picture.width; ++x) {
      const test::Colour want = c.picture.at(x, y);
      const kit::Pixel opaque = 0xFF000000u | want.r << 16 | want.g << 8 | want.b;
      EXPECT_EQ(pixels.view().row(y)[x], opaque) << "pixel " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(RealBlocks, DecodedBlock, ::testing::ValuesIn(test::AcceptedBlocks()),
                         [](const auto& info) { return info.param.name; });

TEST(ReadClipboardDib, CopiesTheBlockOrSaysWhyNot) {
  const Bytes block = test::ScreenshotBlock();
  ASSERT_TRUE(test::PutOnClipboard(CF_DIB, block));
  ClipboardDib dib = ReadClipboardDib(nullptr);
  ASSERT_EQ(dib.status, ClipboardDibStatus::kCopied);
  // The system may round the block's size up: the bitmap lies at its start.
  ASSERT_GE(dib.block.size(), block.size());
  EXPECT_EQ(std::memcmp(dib.block.data(), block.data(), block.size()), 0);

  ASSERT_TRUE(test::PutTextOnClipboard("only text"));
  EXPECT_EQ(ReadClipboardDib(nullptr).status, ClipboardDibStatus::kNoBitmap);

  {  // an empty clipboard
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
  }
  EXPECT_EQ(ReadClipboardDib(nullptr).status, ClipboardDibStatus::kNoBitmap);
}

TEST(ReadClipboardDib, LeavesAClipboardHeldElsewhereOpen) {
  ASSERT_TRUE(test::PutOnClipboard(CF_DIB, test::ScreenshotBlock()));
  std::atomic<int> step{0};
  BOOL closed = FALSE;
  std::thread holder([&] {
    // Opened with a window of its own: an open without one is everybody's.
    const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window || !OpenClipboard(window)) {
      step = -1;
      return;
    }
    step = 1;
    while (step == 1) Sleep(5);
    closed = CloseClipboard();
    DestroyWindow(window);
  });
  while (step == 0) Sleep(5);
  ASSERT_EQ(step, 1);
  EXPECT_EQ(ReadClipboardDib(nullptr).status, ClipboardDibStatus::kBusy);
  step = 2;
  holder.join();
  EXPECT_TRUE(closed) << "the holder's clipboard was closed under it";
  EXPECT_EQ(ReadClipboardDib(nullptr).status, ClipboardDibStatus::kCopied);
}

}  // namespace
}  // namespace velmarin::picture
