// Photo from the clipboard under Wine, for a 1920 x 1080 32-bit screenshot:
// the decode alone against the whole road from the click to the first frame
// on the screen that shows the picture, measured in one run.
//
// Run it in a Wine session (scripts/wine-session.sh) from the build folder,
// beside velmarin.exe: it starts the program and clicks its button.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kit/platform/gdiplus_decoder_win.h"
#include "picture/clipboard_dib.h"
#include "picture/clipboard_read.h"
#include "support/clipboard_fill_win.h"
#include "support/dib_blocks.h"
#include "support/program_driver_win.h"

namespace {

using namespace velmarin;

constexpr int kWidth = 1920, kHeight = 1080, kRounds = 7;

double Now() {
  LARGE_INTEGER t, f;
  QueryPerformanceCounter(&t);
  QueryPerformanceFrequency(&f);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Where the screenshot comes from: a bitmap that the system turns into a
// block when asked (CF_BITMAP, as a screenshot key leaves it), or a block a
// program wrote itself (CF_DIB, as browsers and chat programs do).
bool as_bitmap = true;

// A screenshot-like picture: gradients in one of two hues, so that every
// click changes what the photo shows.
bool PutScreenshot(int hue) {
  const auto pixel = [hue](int x, int y) -> std::uint32_t {
    const auto a = static_cast<std::uint32_t>(x * 255 / kWidth), b = static_cast<std::uint32_t>(y * 255 / kHeight);
    return hue ? (a << 8 | 0xFF) : (0xFF0000 | b << 8 | a / 4);
  };
  if (as_bitmap) return test::PutBitmapOnClipboard(kWidth, kHeight, pixel);
  test::Picture picture{kWidth, kHeight, {}};
  picture.pixels.reserve(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t p = pixel(x, y);
      picture.pixels.push_back({static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                static_cast<std::uint8_t>(p)});
    }
  return test::PutOnClipboard(CF_DIB, test::ScreenshotBlock(picture));
}

}  // namespace

// Argument "dib": the screenshot as a CF_DIB block; otherwise as a CF_BITMAP.
int main(int argc, char** argv) {
  as_bitmap = !(argc > 1 && std::strcmp(argv[1], "dib") == 0);
  // The decode alone, as the photo box's decoder does it, of the block a
  // screenshot leaves on the clipboard.
  if (!PutScreenshot(0)) return std::fprintf(stderr, "clipboard not available\n"), 1;
  std::vector<double> read, convert, decode;
  kit::GdiplusDecoder decoder;
  for (int i = 0; i < kRounds; ++i) {
    const double t0 = Now();
    const picture::ClipboardDib dib = picture::ReadClipboardDib(nullptr);
    const double t1 = Now();
    const runtime::PictureBytes bmp = picture::ClipboardDibToBmp(picture::View(dib.block));
    const double t2 = Now();
    const auto decoded = decoder.Decode(bmp.data(), bmp.size());
    const double t3 = Now();
    if (!decoded) return std::fprintf(stderr, "did not decode\n"), 1;
    read.push_back(t1 - t0);
    convert.push_back(t2 - t1);
    decode.push_back(t3 - t2);
  }

  // The whole road: click, handler, check and decode, the photo box, the
  // next repaint, the frame on the screen.
  test::RunningProgram program;
  if (!program.window()) return std::fprintf(stderr, "the program did not start\n"), 1;
  Sleep(1500);
  RECT r;
  GetWindowRect(program.window(), &r);
  const POINT probe = {r.left + 175, r.top + 140};  // inside the photo, clear of the default photo's icon
  HDC screen = GetDC(nullptr);
  std::vector<double> road;
  for (int i = 0; i < kRounds; ++i) {
    PutScreenshot((i + 1) % 2);
    Sleep(300);
    const COLORREF before = GetPixel(screen, probe.x, probe.y);
    const double t0 = Now();
    test::User(program.window()).Click(756, 112);
    double t1 = 0;
    while (Now() - t0 < 5000) {
      if (GetPixel(screen, probe.x, probe.y) != before) {
        t1 = Now();
        break;
      }
    }
    if (t1 == 0) return std::fprintf(stderr, "the photo did not change\n"), 1;
    road.push_back(t1 - t0);
  }
  ReleaseDC(nullptr, screen);

  const double d = Median(decode), w = Median(road);
  std::printf("clipboard road, 1920 x 1080 32-bit screenshot as %s, median of %d under Wine:\n",
              as_bitmap ? "CF_BITMAP" : "CF_DIB", kRounds);
  std::printf("  read the block                %7.1f ms\n", Median(read));
  std::printf("  convert it to a BMP file      %7.1f ms\n", Median(convert));
  std::printf("  decode alone (GDI+)           %7.1f ms\n", d);
  std::printf("  click to first frame showing  %7.1f ms   (%.2f x the decode)\n", w, w / d);
  return 0;
}
