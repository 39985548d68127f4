// Our layer blend against the one Windows gives: AlphaBlend with per-pixel and
// constant alpha on 32-bit DIB sections.
#include <windows.h>

#include <gtest/gtest.h>

#include <random>

#include "kit/pixels/blend.h"
#include "support/pixels.h"

namespace velmarin::kit {
namespace {

// A top-down 32-bit DIB section selected into a memory DC, as a Pixmap view.
class DibSurface {
 public:
  // Negative biHeight makes the DIB top-down, so row 0 comes first in memory and the bits can be
  // read as a PixmapView. If any step fails, pixels_ stays null and ok() is false, and the
  // destructor undoes only the steps that succeeded.
  DibSurface(int width, int height) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    if (dc_) bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_) {
      old_ = SelectObject(dc_, bitmap_);
      pixels_ = static_cast<Pixel*>(bits);
    }
  }
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;
  ~DibSurface() {
    // The original bitmap goes back into the DC first, because GDI will not delete a bitmap that
    // is still selected.
    if (old_) SelectObject(dc_, old_);
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
  }

  bool ok() const { return pixels_ != nullptr; }
  HDC dc() const { return dc_; }
  // The stride equals the width because rows of 32-bit pixels need no padding.
  PixmapView view() const { return {pixels_, width_, height_, width_}; }

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  Pixel* pixels_ = nullptr;
};

TEST(BlendWin, MatchesAlphaBlendForEveryKernel) {
  constexpr int kW = 67, kH = 13;
  // The alphas cover both ends and the values around 128, where rounding of the constant alpha
  // matters most.
  const int alphas[] = {0, 1, 64, 127, 128, 200, 254, 255};
  // A fixed seed keeps any mismatch repeatable.
  std::mt19937 rng(7031);
  for (const bool scalar : {false, true}) {
    ForceScalarKernels(scalar);
    for (const int alpha : alphas) {
      SCOPED_TRACE(testing::Message() << (scalar ? "scalar" : "sse2") << " alpha " << alpha);
      DibSurface layer(kW, kH), windows(kW, kH);
      ASSERT_TRUE(layer.ok() && windows.ok());
      test::FillRandom(layer.view(), rng);
      test::FillRandom(windows.view(), rng);
      Pixmap ours(kW, kH);
      // Ours starts as an exact copy of the destination Windows will blend into, so both blends
      // begin from the same pixels.
      CopyPixmap(ours.view(), windows.view(), 0, 0, ours.view().bounds());
      BlendPixmap(ours.view(), layer.view(), 0, 0, alpha);

      // AC_SRC_ALPHA makes AlphaBlend weigh each premultiplied source pixel by its own alpha as
      // well as by the constant alpha.
      const BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(alpha), AC_SRC_ALPHA};
      ASSERT_TRUE(AlphaBlend(windows.dc(), 0, 0, kW, kH, layer.dc(), 0, 0, kW, kH, blend));
      // GDI may batch its drawing, so it is flushed before the DIB bits are read directly.
      GdiFlush();
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          ASSERT_EQ(ours.view().at(x, y), windows.view().at(x, y))
              << std::hex << layer.view().at(x, y) << " at " << std::dec << x << "," << y;
    }
  }
  // This clears the global kernel switch so that tests run afterwards use SSE2 again.
  ForceScalarKernels(false);
}

}  // namespace
}  // namespace velmarin::kit
