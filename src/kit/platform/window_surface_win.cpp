// Creates the window picture's DIB section and copies it to the screen.
#include "kit/platform/window_surface_win.h"

#include <algorithm>
#include <utility>

namespace velmarin::kit {

WindowSurface WindowSurface::Create(int width, int height) {
  WindowSurface surface;
  if (width <= 0 || height <= 0) return surface;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height makes row 0 the top row, and 32-bit rows need no padding, so pixel (x, y)
  // sits at pixels_[y * width + x], which is what view() assumes when it passes width_ as the
  // stride.
  info.bmiHeader.biHeight = -height;  // top-down, like every picture of the kit
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  gdi::Object<HBITMAP> bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // Each early return hands back the still-default surface, whose selection was never set, so
  // empty() is true; members are moved in only after all three GDI steps succeeded.
  if (!bitmap || !bits) return surface;
  gdi::MemoryDc dc(CreateCompatibleDC(nullptr));
  if (!dc) return surface;
  gdi::Selection selection(dc.get(), bitmap.get());
  if (!selection.ok()) return surface;
  surface.dc_ = std::move(dc);
  surface.bitmap_ = std::move(bitmap);
  surface.selection_ = std::move(selection);
  surface.pixels_ = static_cast<Pixel*>(bits);
  surface.width_ = width;
  surface.height_ = height;
  return surface;
}

// The old selection is undone before its bitmap goes, and the bitmap before its DC.
WindowSurface& WindowSurface::operator=(WindowSurface&& other) noexcept {
  if (this != &other) {
    selection_ = std::move(other.selection_);
    bitmap_ = std::move(other.bitmap_);
    dc_ = std::move(other.dc_);
    // The source is left with no pixels and a 0 x 0 size, so its view() covers nothing.
    pixels_ = std::exchange(other.pixels_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

bool WindowSurface::CopyTo(HDC target, const RECT& area) const {
  if (empty()) return false;
  // The area is clipped to the picture: {-10, 5, 300, 40} on a 200 x 30 surface becomes left 0,
  // top 5, right 200, bottom 30, a 200 x 25 copy at (0, 5).
  const LONG left = std::max<LONG>(area.left, 0), top = std::max<LONG>(area.top, 0);
  const LONG right = std::min<LONG>(area.right, width_), bottom = std::min<LONG>(area.bottom, height_);
  // An area wholly outside the picture copies nothing and still counts as success.
  if (right <= left || bottom <= top) return true;
  return BitBlt(target, left, top, right - left, bottom - top, dc_.get(), left, top, SRCCOPY) != 0;
}

}  // namespace velmarin::kit
