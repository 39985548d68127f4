// Move-only owners of GDI+ start-up, GDI+ objects, bit locks and COM references.
//
// GDI+ keeps its own count of start-ups, so every part that draws or decodes
// holds a Session of its own and never depends on someone else's.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <utility>

#include "base/unique_handle_win.h"

namespace velmarin::kit::gdiplus {

using Gdiplus::GpBitmap;
using Gdiplus::GpBrush;
using Gdiplus::GpFont;
using Gdiplus::GpFontFamily;
using Gdiplus::GpGraphics;
using Gdiplus::GpImage;
using Gdiplus::GpSolidFill;
using Gdiplus::GpStatus;
using Gdiplus::GpStringFormat;
constexpr GpStatus kOk = Gdiplus::Ok;

// GDI+ started for as long as the session lives; ok() tells whether it started.
class Session {
 public:
  Session();
  ~Session();
  Session(Session&& other) noexcept : token_(std::exchange(other.token_, 0)) {}
  Session& operator=(Session&& other) noexcept;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool ok() const { return token_ != 0; }

 private:
  ULONG_PTR token_ = 0;
};

// One pointer to a GDI+ object (or COM interface) and the call that frees it.
template <typename T, void (*Free)(T*)>
using Owner = runtime::UniqueHandle<T*, runtime::CallRelease<Free>>;

namespace detail {
void FreeImage(GpImage* p);
void FreeBitmap(GpBitmap* p);
void FreeGraphics(GpGraphics* p);
void FreeFont(GpFont* p);
void FreeFontFamily(GpFontFamily* p);
void FreeStringFormat(GpStringFormat* p);
void FreeSolidFill(GpSolidFill* p);
void FreeStream(IStream* p);
}  // namespace detail

using Image = Owner<GpImage, detail::FreeImage>;
using Bitmap = Owner<GpBitmap, detail::FreeBitmap>;
using Graphics = Owner<GpGraphics, detail::FreeGraphics>;
using Font = Owner<GpFont, detail::FreeFont>;
using FontFamily = Owner<GpFontFamily, detail::FreeFontFamily>;
using StringFormat = Owner<GpStringFormat, detail::FreeStringFormat>;
using SolidFill = Owner<GpSolidFill, detail::FreeSolidFill>;
using Stream = Owner<IStream, detail::FreeStream>;  // COM Release

// The pixels of a bitmap locked for reading or writing; unlocked on destruction.
class LockedBits {
 public:
  // A lock of `rect` in `format`; ok() is false when GDI+ refused it.
  LockedBits(GpBitmap* bitmap, const Gdiplus::GpRect& rect, UINT mode, Gdiplus::PixelFormat format);
  ~LockedBits();
  LockedBits(LockedBits&& other) noexcept;
  LockedBits& operator=(LockedBits&&) = delete;
  LockedBits(const LockedBits&) = delete;
  LockedBits& operator=(const LockedBits&) = delete;

  bool ok() const { return bitmap_ != nullptr; }
  const Gdiplus::BitmapData& data() const { return data_; }

 private:
  GpBitmap* bitmap_ = nullptr;  // null when not locked
  Gdiplus::BitmapData data_{};
};

}  // namespace velmarin::kit::gdiplus
