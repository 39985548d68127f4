// Window capture under Wine: a kit window read from its picture whatever
// covers it, a control window at its rectangle, other windows and the screen
// through GDI, sizes and stretching, and the handles that give nothing.
#include "picture/window_capture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "kit/platform/window_host_win.h"
#include "picture/captured_bmp.h"
#include "runtime/plain_bmp.h"

namespace velmarin::picture {
namespace {

constexpr const wchar_t* kClassName = L"VelmarinCaptureTestWindow";
constexpr int kLeft = 100, kTop = 80, kWidth = 120, kHeight = 90;

void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

// The colour the pattern gives each window pixel: nothing repeats along a
// row or a column, so a shifted or flipped capture shows.
COLORREF PatternAt(int x, int y) { return RGB(x * 2, y * 2, (x + y) & 0xFF); }

// Reads a 24-bit Captured BMP's pixel at (x, y), y counted from the top.
COLORREF BmpAt(const runtime::ByteArray& bmp, int x, int y) {
  const std::optional<runtime::PlainBmp> layout = runtime::ReadPlainBmp(bmp.data(), bmp.size());
  const std::uint8_t* p = bmp.data() + layout->rows_offset + (layout->height - 1 - y) * layout->row_bytes + 3 * x;
  return RGB(p[2], p[1], p[0]);
}

LRESULT CALLBACK PaintPattern(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) SetPixel(dc, x, y, PatternAt(x, y));
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

class WindowCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = PaintPattern;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = kClassName;
    RegisterClassExW(&type);  // fails harmlessly when an earlier test registered it
  }
  void TearDown() override {
    for (HWND w : windows_)
      if (IsWindow(w)) DestroyWindow(w);
  }

  // A top-level window without a frame, on the screen.
  HWND Popup(int left, int top, int width, int height) {
    HWND w = CreateWindowExW(WS_EX_TOPMOST, kClassName, L"", WS_POPUP | WS_VISIBLE, left, top, width, height, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    windows_.push_back(w);
    UpdateWindow(w);
    PumpMessages();
    return w;
  }

  // A window the kit draws, its picture the pattern, and a hidden control
  // window inside it at (10, 20), 60 x 40.
  HWND KitWindow(HWND* control) {
    HWND w = CreateWindowExW(0, kClassName, L"", WS_POPUP, kLeft, kTop, kWidth, kHeight, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    windows_.push_back(w);
    kit::KitWindowHost* host = kit::KitWindowHost::For(w, nullptr);
    EXPECT_NE(host, nullptr);
    ShowWindow(w, SW_SHOWNOACTIVATE);
    PumpMessages();
    const kit::PixmapView picture = host->surface().view();
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const COLORREF c = PatternAt(x, y);
        picture.at(x, y) = kit::MakePixel(255, GetRValue(c), GetGValue(c), GetBValue(c));
      }
    host->Present({0, 0, kWidth, kHeight});
    *control = CreateWindowExW(0, kClassName, L"", WS_CHILD, 10, 20, 60, 40, w, nullptr, GetModuleHandleW(nullptr),
                               nullptr);
    return w;
  }

  std::vector<HWND> windows_;
};

TEST_F(WindowCaptureTest, KitWindowIsReadFromItsPictureEvenWhenCovered) {
  HWND control = nullptr;
  HWND window = KitWindow(&control);
  // Another window over most of it, and the window half off the screen.
  Popup(kLeft + 5, kTop + 5, kWidth, kHeight);
  const runtime::ByteArray whole = CaptureWindowBmp(window, 0, 0);
  ASSERT_EQ(whole.size(), 54 + CapturedBmpRowBytes(kWidth) * kHeight);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{50, 50}, std::pair{kWidth - 1, kHeight - 1}})
    EXPECT_EQ(BmpAt(whole, x, y), PatternAt(x, y)) << x << "," << y;

  // The hidden control window: its rectangle of the window's picture.
  const runtime::ByteArray part = CaptureWindowBmp(control, 60, 40);
  ASSERT_EQ(part.size(), 54 + CapturedBmpRowBytes(60) * 40);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{59, 0}, std::pair{0, 39}, std::pair{33, 17}})
    EXPECT_EQ(BmpAt(part, x, y), PatternAt(10 + x, 20 + y)) << x << "," << y;

  SetWindowPos(window, nullptr, -kWidth / 2, kTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpMessages();
  const runtime::ByteArray off_screen = CaptureWindowBmp(window, 0, 0);
  ASSERT_FALSE(off_screen.empty());
  EXPECT_EQ(BmpAt(off_screen, 1, 1), PatternAt(1, 1));
}

TEST_F(WindowCaptureTest, KitWindowStretchedWhenAskedForAnotherSize) {
  HWND control = nullptr;
  HWND window = KitWindow(&control);
  const runtime::ByteArray half = CaptureWindowBmp(window, -50, -50);
  ASSERT_EQ(half.size(), 54 + CapturedBmpRowBytes(60) * 45);
  // A flat corner of the pattern would not show a stretch; its gradient does
  // at a coarse look: the half-size picture's far corner is the window's.
  const COLORREF corner = BmpAt(half, 59, 44), expected = PatternAt(kWidth - 1, kHeight - 1);
  EXPECT_NEAR(GetRValue(corner), GetRValue(expected), 6);
  EXPECT_NEAR(GetGValue(corner), GetGValue(expected), 6);
}

TEST_F(WindowCaptureTest, OtherWindowsComeFromTheScreen) {
  HWND window = Popup(300, 200, kWidth, kHeight);
  const runtime::ByteArray bmp = CaptureWindowBmp(window, 0, 0);
  ASSERT_EQ(bmp.size(), 54 + CapturedBmpRowBytes(kWidth) * kHeight);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{7, 3}, std::pair{kWidth - 1, kHeight - 1}})
    EXPECT_EQ(BmpAt(bmp, x, y), PatternAt(x, y)) << x << "," << y;

  // Sizes: a tenth at least, half, and pixels.
  struct Case {
    int width_argument, height_argument, width, height;
  };
  for (const Case& c : {Case{-5, -5, 12, 9}, Case{-50, 0, 60, kHeight}, Case{1, 5, 1, 5}, Case{5, 1, 5, 1}}) {
    const runtime::ByteArray sized = CaptureWindowBmp(window, c.width_argument, c.height_argument);
    EXPECT_EQ(sized.size(), 54 + CapturedBmpRowBytes(c.width) * c.height) << c.width_argument;
  }
}

TEST_F(WindowCaptureTest, TheScreenForNoHandleAndNothingForNoWindow) {
  const runtime::ByteArray screen = CaptureWindowBmp(nullptr, -10, -10);
  const std::optional<runtime::PlainBmp> layout = runtime::ReadPlainBmp(screen.data(), screen.size());
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->width, CaptureSide(GetSystemMetrics(SM_CXSCREEN), -10));
  EXPECT_EQ(layout->height, CaptureSide(GetSystemMetrics(SM_CYSCREEN), -10));

  HWND gone = Popup(0, 0, 10, 10);
  DestroyWindow(gone);
  EXPECT_TRUE(CaptureWindowBmp(gone, 0, 0).empty());
  EXPECT_TRUE(CaptureWindowBmp(reinterpret_cast<void*>(0x1234), 0, 0).empty());
  EXPECT_TRUE(CaptureWindowBmp(Popup(0, 0, 10, 10), 100000, 100000).empty()) << "too large to hold";
}

}  // namespace
}  // namespace velmarin::picture
