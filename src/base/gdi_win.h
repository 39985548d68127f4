// Move-only owners of GDI handles: objects, memory DCs, selections, paint scopes.
#pragma once

#include <windows.h>

#include <utility>

#include "base/unique_handle_win.h"

namespace velmarin::kit::gdi {

// A bitmap, brush, region or other object freed with DeleteObject.
template <typename Handle>
using Object = runtime::UniqueHandle<Handle, runtime::DeleteGdiObject>;

// A memory device context, deleted with DeleteDC.
using MemoryDc = runtime::UniqueHandle<HDC, runtime::DeleteDeviceContext>;

// An object selected into a DC; the DC's previous object goes back on destruction.
class Selection {
 public:
  Selection() = default;
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {
    if (!old_ || old_ == HGDI_ERROR) dc_ = nullptr, old_ = nullptr;
  }
  ~Selection() {
    if (dc_) SelectObject(dc_, old_);
  }
  Selection(Selection&& other) noexcept
      : dc_(std::exchange(other.dc_, nullptr)), old_(std::exchange(other.old_, nullptr)) {}
  Selection& operator=(Selection&& other) noexcept {
    if (this != &other) {
      if (dc_) SelectObject(dc_, old_);
      dc_ = std::exchange(other.dc_, nullptr);
      old_ = std::exchange(other.old_, nullptr);
    }
    return *this;
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

  bool ok() const { return dc_ != nullptr; }

 private:
  HDC dc_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// BeginPaint .. EndPaint for one WM_PAINT.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintScope() {
    if (dc_) EndPaint(window_, &paint_);
  }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  HDC dc() const { return dc_; }
  const RECT& area() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// GetDC .. ReleaseDC of a window, outside WM_PAINT; with kWholeWindow the
// DC of the whole window rectangle (GetWindowDC), frame included.
struct WholeWindow {};
inline constexpr WholeWindow kWholeWindow{};

class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  WindowDc(HWND window, WholeWindow) : window_(window), dc_(GetWindowDC(window)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC dc() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

}  // namespace velmarin::kit::gdi
