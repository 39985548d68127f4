// A small asymmetric picture as Captured BMP bytes, and the check that a
// bitmap made from it holds its size and its marked pixels.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "base/gdi_win.h"
#include "picture/captured_bmp.h"

namespace velmarin::test {

// 5 x 3, black, the top-left pixel red and the bottom-right one orange-blue:
// a flipped, mirrored or channel-swapped bitmap shows.
inline runtime::ByteArray MarkedBmp() {
  kit::Pixmap pixels(5, 3);
  pixels.view().at(0, 0) = kit::MakePixel(255, 0xFF, 0, 0);
  pixels.view().at(4, 2) = kit::MakePixel(255, 0, 0x80, 0xFF);
  return picture::CapturedBmpFromPicture(pixels.view(), {0, 0, 5, 3});
}

inline void ExpectMarkedBitmap(HBITMAP bitmap) {
  BITMAP size{};
  ASSERT_TRUE(GetObjectW(bitmap, sizeof size, &size));
  EXPECT_EQ(size.bmWidth, 5);
  EXPECT_EQ(size.bmHeight, 3);
  const kit::gdi::WindowDc screen(nullptr);
  const kit::gdi::MemoryDc dc(CreateCompatibleDC(screen.dc()));
  const kit::gdi::Selection selected(dc.get(), bitmap);
  EXPECT_EQ(GetPixel(dc.get(), 0, 0), RGB(0xFF, 0, 0));
  EXPECT_EQ(GetPixel(dc.get(), 4, 2), RGB(0, 0x80, 0xFF));
  EXPECT_EQ(GetPixel(dc.get(), 2, 1), RGB(0, 0, 0));
}

}  // namespace velmarin::test
