// The window picture: a 32-bit top-down DIB section, selected into a memory DC
// so that painting is one BitBlt.
#pragma once

#include <windows.h>

#include <utility>

#include "base/gdi_win.h"
#include "kit/pixels/pixmap.h"

namespace velmarin::kit {

class WindowSurface {
 public:
  WindowSurface() = default;
  WindowSurface(WindowSurface&& other) noexcept { *this = std::move(other); }
  WindowSurface& operator=(WindowSurface&& other) noexcept;
  // A surface of width x height, all zero; empty() when the size is not
  // positive or GDI refused.
  static WindowSurface Create(int width, int height);

  bool empty() const { return !selection_.ok(); }
  PixmapView view() const { return {pixels_, width_, height_, width_}; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The memory DC that holds the picture, for GDI to read from.
  HDC dc() const { return dc_.get(); }

  // Copies `area` of the picture to the same place on `target`, colour only.
  bool CopyTo(HDC target, const RECT& area) const;

 private:
  // Destroyed bottom up: the bitmap is deselected before it is deleted, and
  // deleted before its DC.
  gdi::MemoryDc dc_;
  gdi::Object<HBITMAP> bitmap_;
  gdi::Selection selection_;
  Pixel* pixels_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace velmarin::kit
