// Window capture: from the kit's window picture where there is one, through
// GDI otherwise.
#include <windows.h>

#include <optional>

#include "base/gdi_win.h"
#include "kit/platform/window_host_win.h"
#include "picture/captured_bmp.h"
#include "picture/window_capture.h"

namespace velmarin::picture {
namespace {

struct Grab {
  int own_width = 0, own_height = 0;  // the window's (or screen's) own size
  int width = 0, height = 0;          // the picture's
  bool stretched() const { return width != own_width || height != own_height; }
};

// Where a window lies in the picture of the kit window that draws it.
struct KitSource {
  const kit::WindowSurface* surface;
  kit::Rect area;
};

std::optional<KitSource> KitSourceFor(HWND window) {
  HWND root = GetAncestor(window, GA_ROOT);
  if (!root) return std::nullopt;
  // The host's address is ours only for a window of this process.
  DWORD process = 0;
  GetWindowThreadProcessId(root, &process);
  if (process != GetCurrentProcessId()) return std::nullopt;
  const kit::KitWindowHost* host = kit::KitWindowHost::Find(root);
  if (!host || host->surface().empty()) return std::nullopt;
  RECT rect;
  if (!GetWindowRect(window, &rect)) return std::nullopt;
  // The picture covers the root's client area, which is its whole window.
  POINT origin{rect.left, rect.top};
  if (!ScreenToClient(root, &origin)) return std::nullopt;
  return KitSource{&host->surface(), {origin.x, origin.y, rect.right - rect.left, rect.bottom - rect.top}};
}

// The pixels of `source` from `origin` on, grabbed into a bitmap compatible
// with it (stretched when the sizes differ) and read back as 24-bit rows
// straight behind the headers.
runtime::ByteArray GrabThroughGdi(HDC source, POINT origin, const Grab& grab) {
  runtime::ByteArray bmp = NewCapturedBmp(grab.width, grab.height);
  if (bmp.empty() || !source) return {};
  const kit::gdi::WindowDc screen(nullptr);
  const kit::gdi::MemoryDc memory(CreateCompatibleDC(source));
  const kit::gdi::Object<HBITMAP> bitmap(CreateCompatibleBitmap(source, grab.width, grab.height));
  if (!screen.dc() || !memory || !bitmap) return {};
  {
    const kit::gdi::Selection selected(memory.get(), bitmap.get());
    if (!selected.ok()) return {};
    BOOL copied;
    if (!grab.stretched()) {
      copied = BitBlt(memory.get(), 0, 0, grab.width, grab.height, source, origin.x, origin.y, SRCCOPY);
    } else {
      SetStretchBltMode(memory.get(), GetDeviceCaps(screen.dc(), BITSPIXEL) > 16 ? HALFTONE : COLORONCOLOR);
      SetBrushOrgEx(memory.get(), 0, 0, nullptr);
      copied = StretchBlt(memory.get(), 0, 0, grab.width, grab.height, source, origin.x, origin.y,
                          grab.own_width, grab.own_height, SRCCOPY);
    }
    if (!copied) return {};
  }  // GetDIBits wants the bitmap out of every DC
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = grab.width;
  info.bmiHeader.biHeight = grab.height;  // bottom-up, as the file stores them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  const int rows = GetDIBits(screen.dc(), bitmap.get(), 0, static_cast<UINT>(grab.height),
                             bmp.data() + kCapturedBmpHeaderBytes, &info, DIB_RGB_COLORS);
  if (rows != grab.height) return {};
  return bmp;
}

}  // namespace

runtime::ByteArray CaptureWindowBmp(void* window_handle, std::int32_t width, std::int32_t height) {
  HWND window = static_cast<HWND>(window_handle);
  if (window && !IsWindow(window)) return {};
  Grab grab;
  if (!window) {
    grab.own_width = GetSystemMetrics(SM_CXSCREEN);
    grab.own_height = GetSystemMetrics(SM_CYSCREEN);
  } else {
    RECT rect;
    if (!GetWindowRect(window, &rect)) return {};
    grab.own_width = rect.right - rect.left;
    grab.own_height = rect.bottom - rect.top;
  }
  grab.width = CaptureSide(grab.own_width, width);
  grab.height = CaptureSide(grab.own_height, height);
  if (!CaptureSizeFits(grab.width, grab.height)) return {};

  if (!window) {
    const kit::gdi::WindowDc screen(nullptr);
    return GrabThroughGdi(screen.dc(), {0, 0}, grab);
  }
  if (const std::optional<KitSource> kit = KitSourceFor(window)) {
    if (!grab.stretched()) return CapturedBmpFromPicture(kit->surface->view(), kit->area);
    return GrabThroughGdi(kit->surface->dc(), {kit->area.x, kit->area.y}, grab);
  }
  const kit::gdi::WindowDc whole(window, kit::gdi::kWholeWindow);
  return GrabThroughGdi(whole.dc(), {0, 0}, grab);
}

}  // namespace velmarin::picture
