// Move-only owners of GDI+ start-up, GDI+ objects, bit locks and COM references.
//
// GDI+ keeps its own count of start-ups, so every part that draws or decodes
// holds a Session of its own and never depends on someone else's.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <utility>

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
class Owner {
 public:
  Owner() = default;
  explicit Owner(T* p) : p_(p) {}
  ~Owner() { reset(); }
  Owner(Owner&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  Owner& operator=(Owner&& other) noexcept {
    if (this != &other) {
      reset();
      p_ = std::exchange(other.p_, nullptr);
    }
    return *this;
  }
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  T* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // For the out-parameter of a creating call; frees what was held.
  T** put() {
    reset();
    return &p_;
  }
  void reset() {
    if (p_) Free(std::exchange(p_, nullptr));
  }

 private:
  T* p_ = nullptr;
};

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
