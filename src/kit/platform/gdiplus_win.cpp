// GDI+ start-up and the frees behind the GDI+ owners.
#include "kit/platform/gdiplus_win.h"

namespace velmarin::kit::gdiplus {

using namespace Gdiplus::DllExports;

// A failed start-up leaves token_ at 0, so ok() reports false and the destructor calls no shutdown
// for a start that never happened.
Session::Session() {
  const Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != kOk) return;
  token_ = token;
}

Session::~Session() {
  if (token_) Gdiplus::GdiplusShutdown(token_);
}

// This session's own start-up is ended before it takes the other's token. The other is left at 0,
// so its destructor shuts nothing down and GDI+ is shut down once for each start.
Session& Session::operator=(Session&& other) noexcept {
  if (this != &other) {
    if (token_) Gdiplus::GdiplusShutdown(token_);
    token_ = std::exchange(other.token_, 0);
  }
  return *this;
}

namespace detail {
void FreeImage(GpImage* p) { GdipDisposeImage(p); }
// GDI+ frees a bitmap as the image it is, so bitmaps and images share GdipDisposeImage.
void FreeBitmap(GpBitmap* p) { GdipDisposeImage(p); }
void FreeGraphics(GpGraphics* p) { GdipDeleteGraphics(p); }
void FreeFont(GpFont* p) { GdipDeleteFont(p); }
void FreeFontFamily(GpFontFamily* p) { GdipDeleteFontFamily(p); }
void FreeStringFormat(GpStringFormat* p) { GdipDeleteStringFormat(p); }
void FreeSolidFill(GpSolidFill* p) { GdipDeleteBrush(p); }
// A stream is a COM object: Release drops this owner's reference.
void FreeStream(IStream* p) { p->Release(); }
}  // namespace detail

LockedBits::LockedBits(GpBitmap* bitmap, const Gdiplus::GpRect& rect, UINT mode,
                       Gdiplus::PixelFormat format) {
  // bitmap_ is set only after the lock succeeds, so a refused lock reads !ok() and the destructor
  // does not unlock it.
  if (GdipBitmapLockBits(bitmap, &rect, mode, format, &data_) != kOk) return;
  bitmap_ = bitmap;
}

LockedBits::~LockedBits() {
  if (bitmap_) GdipBitmapUnlockBits(bitmap_, &data_);
}

// The moved-from lock gets a null bitmap, so only the new owner unlocks it. data_ is copied
// because the unlock call is given the same BitmapData.
LockedBits::LockedBits(LockedBits&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)), data_(other.data_) {}

}  // namespace velmarin::kit::gdiplus
