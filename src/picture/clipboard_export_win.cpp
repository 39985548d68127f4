// Copy to the clipboard: the picture object's bitmap, copied, as CF_BITMAP.
#include <windows.h>

#include <cstdint>

#include "base/gdi_win.h"
#include "picture/clipboard_export.h"
#include "runtime/clipboard_win.h"
#include "runtime/picture_object.h"

namespace velmarin::picture {
namespace {

// GDI handles keep their meaning in 32 bits; 64-bit Windows sign-extends them.
HBITMAP BitmapFromBits(std::uint32_t bits) {
  return reinterpret_cast<HBITMAP>(static_cast<std::intptr_t>(static_cast<std::int32_t>(bits)));
}

// A bitmap of the screen's format with the pixels of `source`, independent of it.
kit::gdi::Object<HBITMAP> CopyOfBitmap(HBITMAP source) {
  BITMAP size{};
  if (!source || !GetObjectW(source, sizeof size, &size)) return {};
  const kit::gdi::WindowDc screen(nullptr);
  if (!screen.dc()) return {};
  kit::gdi::Object<HBITMAP> copy(CreateCompatibleBitmap(screen.dc(), size.bmWidth, size.bmHeight));
  const kit::gdi::MemoryDc from(CreateCompatibleDC(screen.dc())), to(CreateCompatibleDC(screen.dc()));
  if (!copy || !from || !to) return {};
  {
    const kit::gdi::Selection reading(from.get(), source), writing(to.get(), copy.get());
    if (!reading.ok() || !writing.ok()) return {};
    if (!BitBlt(to.get(), 0, 0, size.bmWidth, size.bmHeight, from.get(), 0, 0, SRCCOPY)) return {};
  }
  return copy;
}

}  // namespace

CopyOutcome CopyPictureToClipboard(const runtime::PictureBytes& bytes, void* owner) {
  // Nothing to put there: the clipboard keeps what it has.
  if (bytes.empty()) return CopyOutcome::kNoPicture;
  // Declared first, so released last: after the clipboard is closed.
  runtime::ObjectVar picture;
  runtime::MakePictureObject(picture, bytes);
  const std::uint32_t handle = HandleBitsFromNumber(runtime::GetObjectNumber(picture, "Handle"));
  // The picture deletes its own bitmap; the clipboard gets one of its own.
  kit::gdi::Object<HBITMAP> copy = CopyOfBitmap(BitmapFromBits(handle));
  if (!copy) return CopyOutcome::kNoPicture;

  const runtime::ClipboardSession clipboard(static_cast<HWND>(owner));
  if (!clipboard.ok()) return CopyOutcome::kClipboardBusy;
  if (!EmptyClipboard()) return CopyOutcome::kClipboardRefused;
  if (!SetClipboardData(CF_BITMAP, copy.get())) return CopyOutcome::kClipboardRefused;
  copy.release();  // the clipboard's alone from here on
  return CopyOutcome::kCopied;
}

}  // namespace velmarin::picture
